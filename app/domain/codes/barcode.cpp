/*
 * Builds, copies and serializes the stored record of a retail barcode. fromFields reads a stored
 * map back into a record without a product, copyWith later attaches the product and lookup state,
 * and serializeFields writes the map again without the product. The data-type tag depends on
 * whether the code was created or scanned, and contentProps lists the fields, with the product
 * tagged by its variant.
 */
#include "domain/codes/barcode.h"

#include "domain/codes/code_object_data_type.h"
#include "domain/codes/field_reader.h"

namespace {

const QString barcodeTypeKey = QStringLiteral("barcodeType");
const QString isProductRetrievedKey = QStringLiteral("isProductRetrieved");
const QString marketPlaceUrlKey = QStringLiteral("marketPlaceUrl");

// Gives the kind-specific tag used for created barcodes; unknown, like any value outside the
// enumeration, maps to undefined.
CodeObjectDataType createdDataType(BarcodeType type) {
    switch (type) {
    case BarcodeType::ean8:
        return CodeObjectDataType::barcodeEan8;
    case BarcodeType::ean13:
        return CodeObjectDataType::barcodeEan13;
    case BarcodeType::upca:
        return CodeObjectDataType::barcodeUpcA;
    case BarcodeType::upce:
        return CodeObjectDataType::barcodeUpcE;
    case BarcodeType::unknown:
        break;
    }
    return CodeObjectDataType::undefined;
}

}  // namespace

Barcode::Barcode(const CodeObjectCommon& common, BarcodeType barcodeType, QString message, bool isProductRetrieved,
                 std::shared_ptr<const Product> product, std::optional<QString> marketPlaceUrl)
    : CodeObjectType(common, std::move(message)),
      barcodeType_(barcodeType),
      isProductRetrieved_(isProductRetrieved),
      product_(std::move(product)),
      marketPlaceUrl_(std::move(marketPlaceUrl)) {}

// An unreadable type name does not fail; it becomes unknown. The product is never read from the
// map, so a record rebuilt from fields always starts with a null product.
std::shared_ptr<const Barcode> Barcode::fromFields(const CodeObjectCommon& common, const QString& message,
                                                   const ValueMap& fields) {
    const FieldReader reader(fields);
    const BarcodeType type =
        BarcodeTypes::fromString(reader.requiredText(barcodeTypeKey)).value_or(BarcodeType::unknown);
    return std::make_shared<Barcode>(common, type, message, reader.requiredBool(isProductRetrievedKey), nullptr,
                                     reader.optionalText(marketPlaceUrlKey));
}

// Copies the whole record and then overwrites only the fields given. A null product or an unset
// optional leaves the old value, so copyWith can never clear a product or a marketplace URL once
// set.
std::shared_ptr<const Barcode> Barcode::copyWith(const BarcodeChanges& changes) const {
    auto copy = std::make_shared<Barcode>(*this);
    if (changes.product)
        copy->product_ = changes.product;
    if (changes.isProductRetrieved)
        copy->isProductRetrieved_ = *changes.isProductRetrieved;
    if (changes.marketPlaceUrl)
        copy->marketPlaceUrl_ = changes.marketPlaceUrl;
    return copy;
}

// An absent marketPlaceUrl is written as an empty optional under its key, not left out of the map.
ValueMap Barcode::serializeFields() const {
    return {{barcodeTypeKey, BarcodeTypes::toString(barcodeType_)},
            {isProductRetrievedKey, isProductRetrieved_},
            {marketPlaceUrlKey, marketPlaceUrl_}};
}

QString Barcode::serializeCodeObjectDataType() const {
    return serializeCodeObjectDataType(false);
}

// For example, a created EAN-13 gives the name of barcodeEan13, while any scanned barcode gives
// productBarcode whatever its type. A created barcode of unknown type gives the undefined tag.
QString Barcode::serializeCodeObjectDataType(bool isCreated) const {
    return CodeObjectDataTypes::toString(isCreated ? createdDataType(barcodeType_)
                                                   : CodeObjectDataType::productBarcode);
}

// A missing product contributes an empty Value in third place, so records with and without a
// product give different lists.
ValueList Barcode::contentProps() const {
    // The variant's tag keeps products of different variants with equal fields apart.
    const Value product = product_ ? Value(ValueList{ProductTypes::toString(product_->productType()), product_->props()})
                                   : Value();
    return {BarcodeTypes::toString(barcodeType_), isProductRetrieved_, product, marketPlaceUrl_};
}

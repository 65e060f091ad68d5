/*
 * Converts marketplace product fields between the stored map and ECommerceProductDetails. Scalar
 * fields go through FieldReader. The two record lists go through optionalRecords and
 * serializedRecords, which pass each element to the record type's own fromFields and
 * serializeFields. ImageVariant and MoreSellersNew therefore define the format of their own
 * elements.
 */
#include "domain/products/e_commerce_product.h"

#include "domain/codes/field_reader.h"
#include "domain/codes/malformed_map_exception.h"

namespace {

const QString imageVariantsKey = QStringLiteral("imageVariants");
const QString ratingKey = QStringLiteral("rating");
const QString mainPriceKey = QStringLiteral("mainPrice");
const QString mainPriceOriginalKey = QStringLiteral("mainPriceOriginal");
const QString mainPriceDiscountKey = QStringLiteral("mainPriceDiscount");
const QString mainPriceCurrencyKey = QStringLiteral("mainPriceCurrency");
const QString secondaryPriceKey = QStringLiteral("secondaryPrice");
const QString secondaryPriceCurrencyKey = QStringLiteral("secondaryPriceCurrency");
const QString moreSellersNewKey = QStringLiteral("moreSellersNew");
const QString descriptionKey = QStringLiteral("description");

// An optional list whose elements are maps, each read by T::fromFields in list order.
template <class T>
std::optional<std::vector<T>> optionalRecords(const ValueMap& fields, const QString& key) {
    // A missing key or an explicit null gives no list at all, which is kept apart from an empty
    // list: "[]" gives an empty vector.
    if (fields.value(key).isNull())
        return std::nullopt;
    std::vector<T> records;
    // A present value that is not a list is left to requiredList to reject.
    for (const auto& item : FieldReader(fields).requiredList(key)) {
        // One non-map element fails the whole list and nothing partial is returned. A failure
        // inside T::fromFields propagates the same way and also fails the product.
        if (!item.isMap())
            throw MalformedMapException(QStringLiteral("every element of \"%1\" must be a map").arg(key));
        records.push_back(T::fromFields(item.toMap()));
    }
    return records;
}

template <class T>
Value serializedRecords(const std::optional<std::vector<T>>& records) {
    // An absent list is written as an empty Value, while an empty vector is written as an empty
    // ValueList, so the two stay distinct.
    if (!records)
        return {};
    ValueList list;
    for (const auto& record : *records)
        list.emplace_back(record.serializeFields());
    return list;
}

}  // namespace

ECommerceProduct::ECommerceProduct(const ProductCommon& common, ECommerceProductDetails details)
    : Product(common), details_(std::move(details)) {}

std::shared_ptr<const ECommerceProduct> ECommerceProduct::fromFields(const ProductCommon& common,
                                                                     const ValueMap& fields) {
    const FieldReader reader(fields);
    // The record lists take the raw map because optionalRecords builds its own reader. The
    // description must be a list of texts.
    return std::make_shared<ECommerceProduct>(
        common, ECommerceProductDetails{
                    .imageVariants = optionalRecords<ImageVariant>(fields, imageVariantsKey),
                    .rating = reader.optionalDecimal(ratingKey),
                    .mainPrice = reader.optionalDecimal(mainPriceKey),
                    .mainPriceOriginal = reader.optionalDecimal(mainPriceOriginalKey),
                    .mainPriceDiscount = reader.optionalDecimal(mainPriceDiscountKey),
                    .mainPriceCurrency = reader.optionalText(mainPriceCurrencyKey),
                    .secondaryPrice = reader.optionalDecimal(secondaryPriceKey),
                    .secondaryPriceCurrency = reader.optionalText(secondaryPriceCurrencyKey),
                    .moreSellersNew = optionalRecords<MoreSellersNew>(fields, moreSellersNewKey),
                    .description = reader.optionalTextList(descriptionKey),
                });
}

ValueMap ECommerceProduct::serializeFields() const {
    // Every key is written on each call, whether or not its field holds a value.
    return {
        {imageVariantsKey, serializedRecords(details_.imageVariants)},
        {ratingKey, details_.rating},
        {mainPriceKey, details_.mainPrice},
        {mainPriceOriginalKey, details_.mainPriceOriginal},
        {mainPriceDiscountKey, details_.mainPriceDiscount},
        {mainPriceCurrencyKey, details_.mainPriceCurrency},
        {secondaryPriceKey, details_.secondaryPrice},
        {secondaryPriceCurrencyKey, details_.secondaryPriceCurrency},
        {moreSellersNewKey, serializedRecords(details_.moreSellersNew)},
        {descriptionKey, details_.description},
    };
}

/*
 * A test-only record type for the storage code. Its flat map holds just its barcode kind under
 * "barcodeType", and its digits are the message. A product is carried beside the map: fromFields
 * rebuilds a record without a product, and withProduct puts one back on a copy. contentProps lists
 * the kind and the product's full description, so a lost or changed product shows up in the
 * record's content.
 */
#pragma once

#include "domain/codes/code_object.h"
#include "domain/codes/field_reader.h"
#include "domain/storage/product_record.h"
#include "sample_product.h"

#include <memory>

namespace test {

// A retail-barcode-like record: stored as "productBarcode", its kind under "barcodeType" in its flat
// map, and product data carried apart from the map.
class SampleBarcode : public CodeObjectType<SampleBarcode, CodeObject> {
public:
    SampleBarcode(const CodeObjectCommon& common, QString digits, QString barcodeType,
                  std::shared_ptr<const ProductRecord> product = nullptr)
        : CodeObjectType(common, std::move(digits)), barcodeType_(std::move(barcodeType)), product_(std::move(product)) {}

    // Reads only "barcodeType" through FieldReader's requiredText, and takes the digits from the
    // message. The product stays null because the flat map never holds it.
    static std::shared_ptr<const CodeObject> fromFields(const CodeObjectCommon& common, const QString& message,
                                                        const ValueMap& fields) {
        return std::make_shared<SampleBarcode>(common, message,
                                               FieldReader(fields).requiredText(QStringLiteral("barcodeType")));
    }

    const std::shared_ptr<const ProductRecord>& product() const { return product_; }
    // Copies the whole record and swaps in the product. The original is left untouched, so callers
    // holding it keep seeing the old product.
    std::shared_ptr<const SampleBarcode> withProduct(std::shared_ptr<const ProductRecord> product) const {
        auto copy = std::make_shared<SampleBarcode>(*this);
        copy->product_ = std::move(product);
        return copy;
    }

    ValueMap serializeFields() const override { return {{QStringLiteral("barcodeType"), barcodeType_}}; }
    QString serializeCodeObjectDataType() const override { return QStringLiteral("productBarcode"); }
    QString title() const override { return message(); }

protected:
    ValueList contentProps() const override {
        // An empty Value stands in for a missing product, so a barcode with a product and one
        // without have different content.
        return {barcodeType_, product_ ? describeProduct(*product_) : Value()};
    }

private:
    QString barcodeType_;
    std::shared_ptr<const ProductRecord> product_;
};

}  // namespace test

#pragma once

#include "domain/codes/barcode_type.h"
#include "domain/codes/code_object.h"
#include "domain/products/product.h"

#include <QString>

#include <memory>
#include <optional>

// The fields that Barcode::copyWith may replace; each given one replaces its field (a null
// product is not given).
struct BarcodeChanges {
    std::shared_ptr<const Product> product = nullptr;
    std::optional<bool> isProductRetrieved = std::nullopt;
    std::optional<QString> marketPlaceUrl = std::nullopt;
};

// The record of a retail code (EAN-8, EAN-13, UPC-A, UPC-E): its payload is the digit string,
// kept unchecked. A scanned one may later receive the product that the lookup found.
class Barcode : public CodeObjectType<Barcode, CodeObject> {
public:
    // The common inputs carry EncodingType::barcode, the only encoding type of a barcode.
    Barcode(const CodeObjectCommon& common, BarcodeType barcodeType, QString message, bool isProductRetrieved = false,
            std::shared_ptr<const Product> product = nullptr, std::optional<QString> marketPlaceUrl = std::nullopt);

    // "barcodeType" a required text (a name of no type gives unknown), "isProductRetrieved" a
    // required truth value, "marketPlaceUrl" an optional text; the product is absent.
    // Throws MalformedMapException otherwise.
    static std::shared_ptr<const Barcode> fromFields(const CodeObjectCommon& common, const QString& message,
                                                     const ValueMap& fields);

    BarcodeType barcodeType() const { return barcodeType_; }
    // Whether the product lookup has run for this record.
    bool isProductRetrieved() const { return isProductRetrieved_; }
    const std::shared_ptr<const Product>& product() const { return product_; }
    const std::optional<QString>& marketPlaceUrl() const { return marketPlaceUrl_; }

    std::shared_ptr<const Barcode> copyWith(const BarcodeChanges& changes) const;

    // The product is kept apart from this map.
    ValueMap serializeFields() const override;
    // "productBarcode", as every stored barcode carries.
    QString serializeCodeObjectDataType() const override;
    // When created, the type tag of the kind of barcode ("barcodeEan13", ...); else "productBarcode".
    QString serializeCodeObjectDataType(bool isCreated) const;
    // The digits; a custom title is not used.
    QString title() const override { return message(); }

protected:
    ValueList contentProps() const override;

private:
    BarcodeType barcodeType_;
    bool isProductRetrieved_;
    std::shared_ptr<const Product> product_;
    std::optional<QString> marketPlaceUrl_;
};

#pragma once

#include "domain/codes/barcode_type.h"
#include "ui/codes/view_code_object.h"
#include "ui/products/view_barcode_field.h"

#include <QUrl>

#include <memory>
#include <optional>

class Barcode;

// What a barcode's view record adds to its header.
struct ViewBarcodeContent {
    ViewBarcodeField barcodeNumberField = {};
    // A product lookup has been made and answered for this barcode.
    bool isProductRetrieved = false;
    std::optional<QString> marketplaceUrl = std::nullopt;
    BarcodeType barcodeType = BarcodeType::unknown;
};

// The view record of a retail barcode without product data.
class ViewBarcode : public ViewCodeObjectType<ViewBarcode, ViewCodeObject> {
public:
    // The scheme of the marketplace's shopping app.
    static inline const QString marketplaceAppScheme = QStringLiteral("com.amazon.mobile.shopping");

    ViewBarcode(ViewCodeObjectHeader header, ViewBarcodeContent content)
        : ViewCodeObjectType(std::move(header)), content_(std::move(content)) {}

    static std::shared_ptr<const ViewBarcode> fromBarcode(const std::shared_ptr<const Barcode>& barcode,
                                                          CodeObjectDataSource dataSource);

    const ViewBarcodeField& barcodeNumberField() const { return content_.barcodeNumberField; }
    bool isProductRetrieved() const { return content_.isProductRetrieved; }
    const std::optional<QString>& marketplaceUrl() const { return content_.marketplaceUrl; }
    BarcodeType barcodeType() const { return content_.barcodeType; }

    // The marketplace link as a web address: "https://" put before a link without scheme; absent
    // when there is no link or it does not parse.
    std::optional<QUrl> productUrl() const;
    // The marketplace link addressed to the shopping app: its scheme, then the link's host, path
    // and query; absent when there is no link or it does not parse.
    std::optional<QUrl> mobileProductUrl() const;
    // Whether the marketplace controls have a link to open; without one they are not shown.
    bool hasProductLink() const { return productUrl().has_value(); }

    ValueList props() const override;

    // The header and the barcode content of a barcode record, with the digits given.
    static ViewCodeObjectHeader header(const Barcode& barcode, CodeObjectDataSource dataSource, const QString& digits);
    static ViewBarcodeContent content(const Barcode& barcode, const QString& digits, bool isProductRetrieved);

private:
    ViewBarcodeContent content_;
};

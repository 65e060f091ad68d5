#pragma once

#include "ui/products/view_barcode.h"

#include <QStringList>

class Product;

// What every product view record adds to the barcode's.
struct ViewProductContent {
    // Picture addresses in order; only marketplace offers have any.
    QStringList images = {};
    std::optional<QString> productName = std::nullopt;
    std::optional<QString> brand = std::nullopt;
};

// The base of the view records of a barcode with product data; never built by itself.
class ViewBarcodeProduct : public ViewBarcode {
public:
    const QStringList& images() const { return content_.images; }
    const std::optional<QString>& productName() const { return content_.productName; }
    const std::optional<QString>& brand() const { return content_.brand; }

    ValueList props() const override;

protected:
    ViewBarcodeProduct(ViewCodeObjectHeader header, ViewBarcodeContent barcodeContent, ViewProductContent content)
        : ViewBarcode(std::move(header), std::move(barcodeContent)), content_(std::move(content)) {}

    // The product's identifier, digits and creation date in the header, the lookup answered.
    static ViewCodeObjectHeader productHeader(const Barcode& barcode, CodeObjectDataSource dataSource);
    static ViewBarcodeContent productBarcodeContent(const Barcode& barcode);
    static ViewProductContent productContent(const Product& product, QStringList images = {});

private:
    ViewProductContent content_;
};

#pragma once

#include "ui/products/view_barcode_product.h"

// The own values of an uncategorised product's view record.
struct ViewUncategorizedProductDetails {
    std::optional<ViewBarcodeField> categoryField = std::nullopt;
    std::optional<ViewBarcodeField> countryField = std::nullopt;
};

// The view record of a barcode with a product of no particular kind.
class ViewBarcodeUncategorizedProduct
    : public ViewCodeObjectType<ViewBarcodeUncategorizedProduct, ViewBarcodeProduct> {
public:
    ViewBarcodeUncategorizedProduct(ViewCodeObjectHeader header, ViewBarcodeContent barcodeContent,
                                    ViewProductContent productContent, ViewUncategorizedProductDetails details)
        : ViewCodeObjectType(std::move(header), std::move(barcodeContent), std::move(productContent)),
          details_(std::move(details)) {}

    // The barcode's product must be present; the factory sees to it.
    static std::shared_ptr<const ViewBarcodeUncategorizedProduct> fromUncategorizedProduct(
        const std::shared_ptr<const Barcode>& barcode, CodeObjectDataSource dataSource);

    const std::optional<ViewBarcodeField>& categoryField() const { return details_.categoryField; }
    const std::optional<ViewBarcodeField>& countryField() const { return details_.countryField; }

    ValueList props() const override;

private:
    ViewUncategorizedProductDetails details_;
};

#pragma once

#include "ui/products/view_barcode_product.h"

// The own values of a cosmetic product's view record.
struct ViewCosmeticProductDetails {
    std::optional<QString> ingredients = std::nullopt;
    // The ingredients with the allergens marked up.
    std::optional<QString> ingredientsMarkup = std::nullopt;
    std::optional<QString> allergens = std::nullopt;
    std::optional<QString> vegan = std::nullopt;
    std::optional<QString> vegetarian = std::nullopt;
    // The period after opening, in months.
    std::optional<qint64> periodAfterOpening = std::nullopt;
};

// The view record of a barcode with a cosmetic product.
class ViewBarcodeCosmeticProduct : public ViewCodeObjectType<ViewBarcodeCosmeticProduct, ViewBarcodeProduct> {
public:
    ViewBarcodeCosmeticProduct(ViewCodeObjectHeader header, ViewBarcodeContent barcodeContent,
                               ViewProductContent productContent, ViewCosmeticProductDetails details)
        : ViewCodeObjectType(std::move(header), std::move(barcodeContent), std::move(productContent)),
          details_(std::move(details)) {}

    // The barcode's product must be a cosmetic product; the factory sees to it.
    static std::shared_ptr<const ViewBarcodeCosmeticProduct> fromCosmeticProduct(
        const std::shared_ptr<const Barcode>& barcode, CodeObjectDataSource dataSource);

    const ViewCosmeticProductDetails& details() const { return details_; }

    ValueList props() const override;

private:
    ViewCosmeticProductDetails details_;
};

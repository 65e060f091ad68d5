#pragma once

#include "ui/products/view_barcode_product.h"
#include "ui/products/view_nutrient_data.h"

// The own values of a food product's view record.
struct ViewFoodProductDetails {
    std::optional<QString> nutriScore = std::nullopt;
    std::optional<qint64> novaGroup = std::nullopt;
    std::optional<QString> ecoScore = std::nullopt;
    std::optional<ViewNutrientData> fat = std::nullopt;
    std::optional<ViewNutrientData> salt = std::nullopt;
    std::optional<ViewNutrientData> saturatedFat = std::nullopt;
    std::optional<ViewNutrientData> sugars = std::nullopt;
    std::optional<QString> ingredients = std::nullopt;
    // The ingredients with the allergens marked up.
    std::optional<QString> ingredientsMarkup = std::nullopt;
    std::optional<QString> allergens = std::nullopt;
    std::optional<QString> vegan = std::nullopt;
    std::optional<QString> vegetarian = std::nullopt;
};

// The view record of a barcode with a food product.
class ViewBarcodeFoodProduct : public ViewCodeObjectType<ViewBarcodeFoodProduct, ViewBarcodeProduct> {
public:
    ViewBarcodeFoodProduct(ViewCodeObjectHeader header, ViewBarcodeContent barcodeContent,
                           ViewProductContent productContent, ViewFoodProductDetails details)
        : ViewCodeObjectType(std::move(header), std::move(barcodeContent), std::move(productContent)),
          details_(std::move(details)) {}

    // The barcode's product must be a food product; the factory sees to it.
    static std::shared_ptr<const ViewBarcodeFoodProduct> fromFoodProduct(const std::shared_ptr<const Barcode>& barcode,
                                                                         CodeObjectDataSource dataSource);

    const ViewFoodProductDetails& details() const { return details_; }

    ValueList props() const override;

private:
    ViewFoodProductDetails details_;
};

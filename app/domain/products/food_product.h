#pragma once

#include "domain/products/nutrient_information.h"
#include "domain/products/product.h"

#include <QString>

#include <memory>
#include <optional>

// The own fields of a food product, as the food database gave them.
struct FoodProductDetails {
    std::optional<QString> ingredientsList = std::nullopt;
    std::optional<QString> ingredientListWithAllergens = std::nullopt;
    std::optional<QString> allergenList = std::nullopt;
    // "A" to "E".
    std::optional<QString> nutriScore = std::nullopt;
    // 1 to 4.
    std::optional<qint64> novaGroup = std::nullopt;
    // "A" to "E".
    std::optional<QString> ecoScore = std::nullopt;
    NutrientInformation nutrientInformation = {};
    std::optional<QString> veganInfo = std::nullopt;
    std::optional<QString> vegetarianInfo = std::nullopt;
};

// A product found in the food database: ingredients, allergens, scores and nutrient levels.
class FoodProduct : public Product {
public:
    FoodProduct(const ProductCommon& common, FoodProductDetails details = {});

    // Scores are kept upper-cased when they name "A" to "E", the NOVA group when it is 1 to 4;
    // anything else reads as absent. "nutrientInformation" must be a map.
    // Throws MalformedMapException or MalformedNutrientLevelMapException on a malformed map.
    static std::shared_ptr<const FoodProduct> fromFields(const ProductCommon& common, const ValueMap& fields);

    const std::optional<QString>& ingredientsList() const { return details_.ingredientsList; }
    const std::optional<QString>& ingredientListWithAllergens() const { return details_.ingredientListWithAllergens; }
    const std::optional<QString>& allergenList() const { return details_.allergenList; }
    const std::optional<QString>& nutriScore() const { return details_.nutriScore; }
    std::optional<qint64> novaGroup() const { return details_.novaGroup; }
    const std::optional<QString>& ecoScore() const { return details_.ecoScore; }
    const NutrientInformation& nutrientInformation() const { return details_.nutrientInformation; }
    const std::optional<QString>& veganInfo() const { return details_.veganInfo; }
    const std::optional<QString>& vegetarianInfo() const { return details_.vegetarianInfo; }

    ProductType productType() const override { return ProductType::food_product; }
    ValueMap serializeFields() const override;

private:
    FoodProductDetails details_;
};

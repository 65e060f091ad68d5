#pragma once

#include "domain/products/product.h"

#include <QString>

#include <memory>
#include <optional>

// The own fields of a cosmetic product, as the cosmetics database gave them.
struct CosmeticProductDetails {
    std::optional<QString> ingredientsList = std::nullopt;
    std::optional<QString> ingredientListWithAllergens = std::nullopt;
    std::optional<QString> allergenList = std::nullopt;
    std::optional<QString> veganInfo = std::nullopt;
    std::optional<QString> vegetarianInfo = std::nullopt;
    std::optional<qint64> periodAfterOpeningMonths = std::nullopt;
};

// A product found in the cosmetics database: ingredients, allergens and period after opening.
class CosmeticProduct : public Product {
public:
    CosmeticProduct(const ProductCommon& common, CosmeticProductDetails details = {});

    // Throws MalformedMapException when a field holds a value of the wrong kind.
    static std::shared_ptr<const CosmeticProduct> fromFields(const ProductCommon& common, const ValueMap& fields);

    const std::optional<QString>& ingredientsList() const { return details_.ingredientsList; }
    const std::optional<QString>& ingredientListWithAllergens() const { return details_.ingredientListWithAllergens; }
    const std::optional<QString>& allergenList() const { return details_.allergenList; }
    const std::optional<QString>& veganInfo() const { return details_.veganInfo; }
    const std::optional<QString>& vegetarianInfo() const { return details_.vegetarianInfo; }
    std::optional<qint64> periodAfterOpeningMonths() const { return details_.periodAfterOpeningMonths; }

    ProductType productType() const override { return ProductType::cosmetic_product; }
    ValueMap serializeFields() const override;

private:
    CosmeticProductDetails details_;
};

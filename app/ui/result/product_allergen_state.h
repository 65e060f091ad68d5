#pragma once

#include <QString>
#include <QVariantList>

#include <optional>

class ViewBarcode;

// The allergen texts of a food or cosmetic product; the allergen row is rebuilt only when they
// change.
struct ProductAllergenState {
    std::optional<QString> allergens = std::nullopt;
    std::optional<QString> vegan = std::nullopt;
    std::optional<QString> vegetarian = std::nullopt;

    // Absent for other records and for products with none of the three texts.
    static std::optional<ProductAllergenState> from(const ViewBarcode& view);

    // The row's columns in order, each {title, glyph, value, divider}; a column only for a text that is
    // there and not empty.
    QVariantList columns() const;
    // "Yes", "No", or "Maybe" for any other answer.
    static QString vegTranslation(const QString& answer);

    bool operator==(const ProductAllergenState& other) const = default;
};

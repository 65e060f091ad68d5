#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The product type tag, which follows from a product's variant; stored by name.
enum class ProductType { ecommerce_product, food_product, cosmetic_product, uncategorized_product };

namespace ProductTypes {
QString toString(ProductType type);
std::optional<ProductType> fromString(QStringView name);
}  // namespace ProductTypes

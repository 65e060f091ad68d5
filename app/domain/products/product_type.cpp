/*
 * Converts ProductType to and from the tag names stored with product records, through one table
 * shared by both directions. The names are the enumerator spellings.
 */
#include "domain/products/product_type.h"

#include "core/values/enum_names.h"

namespace {

using P = ProductType;
constexpr EnumNames<P, 4> names{{{{P::ecommerce_product, "ecommerce_product"},
                                  {P::food_product, "food_product"},
                                  {P::cosmetic_product, "cosmetic_product"},
                                  {P::uncategorized_product, "uncategorized_product"}}}};

}  // namespace

namespace ProductTypes {
QString toString(ProductType type) { return names.name(type); }
std::optional<ProductType> fromString(QStringView name) { return names.parse(name); }
}  // namespace ProductTypes

/*
 * Maps each product type tag to the function that rebuilds that product variant from its base
 * fields and flat map. There are four variants, and each gets its own function. Each call builds a
 * new table.
 */
#include "infrastructure/storage/stored_product_types.h"

#include "domain/products/cosmetic_product.h"
#include "domain/products/e_commerce_product.h"
#include "domain/products/food_product.h"
#include "domain/products/product_type.h"
#include "domain/products/uncategorized_product.h"

QHash<QString, ProductFromFields> storedProductTypes() {
    using T = ProductType;
    return {{ProductTypes::toString(T::ecommerce_product), &ECommerceProduct::fromFields},
            {ProductTypes::toString(T::food_product), &FoodProduct::fromFields},
            {ProductTypes::toString(T::cosmetic_product), &CosmeticProduct::fromFields},
            {ProductTypes::toString(T::uncategorized_product), &UncategorizedProduct::fromFields}};
}

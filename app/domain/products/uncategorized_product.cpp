/*
 * Builds an uncategorized product from the common fields alone, discarding the field map it
 * receives.
 */
#include "domain/products/uncategorized_product.h"

std::shared_ptr<const UncategorizedProduct> UncategorizedProduct::fromFields(const ProductCommon& common,
                                                                             const ValueMap&) {
    return std::make_shared<UncategorizedProduct>(common);
}

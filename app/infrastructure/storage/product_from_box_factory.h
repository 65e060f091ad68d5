#pragma once

#include "domain/products/product.h"
#include "infrastructure/storage/box_product.h"
#include "infrastructure/storage/stored_product_types.h"

#include <memory>

// Rebuilds products from their stored copies, by their product type tag; an unknown tag comes back
// as an uncategorised product.
class ProductFromBoxFactory {
public:
    // Fails as the variant's constructor fails on its flat map.
    std::shared_ptr<const Product> executeFromBoxProduct(const BoxProduct& stored) const;

private:
    QHash<QString, ProductFromFields> types_ = storedProductTypes();
};

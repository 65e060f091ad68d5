#pragma once

#include "domain/storage/product_record.h"
#include "infrastructure/storage/box_product.h"
#include "infrastructure/storage/stored_product_types.h"

#include <memory>

// Rebuilds products from their stored copies, by their product type tag.
class ProductFromBoxFactory {
public:
    explicit ProductFromBoxFactory(StoredProductTypes types = StoredProductTypes::app()) : types_(std::move(types)) {}

    // Fails as the variant's constructor fails on its flat map.
    std::shared_ptr<const ProductRecord> executeFromBoxProduct(const BoxProduct& stored) const {
        return types_.forName(stored.productType)(stored);
    }

private:
    StoredProductTypes types_;
};

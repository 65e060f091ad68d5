#pragma once

#include "domain/products/product.h"

#include <memory>

// A product found by the barcode search service: the common fields only.
class UncategorizedProduct : public Product {
public:
    explicit UncategorizedProduct(const ProductCommon& common) : Product(common) {}

    // The fields are ignored: this variant has none of its own.
    static std::shared_ptr<const UncategorizedProduct> fromFields(const ProductCommon& common, const ValueMap& fields);

    ProductType productType() const override { return ProductType::uncategorized_product; }
    ValueMap serializeFields() const override { return {}; }
};

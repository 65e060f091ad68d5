#pragma once

#include "domain/products/product.h"
#include "domain/products/product_common.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

// Rebuilds a product of one variant from its stored base fields and its variant's flat map.
using ProductFromFields =
    std::function<std::shared_ptr<const Product>(const ProductCommon& common, const ValueMap& fields)>;

// The product variants that the stores rebuild, by product type tag: each variant is one entry.
QHash<QString, ProductFromFields> storedProductTypes();

/*
 * Copies a product under a new identifier. The copy is rebuilt from the product's common fields
 * and its serialized type-specific fields, using a constructor chosen by type name.
 */
#include "application/scanner/reidentified_product.h"

#include "domain/products/product.h"
#include "domain/products/product_type.h"
#include "infrastructure/storage/stored_product_types.h"

std::shared_ptr<const Product> reidentifiedProduct(const Product& product, const Uuid& id) {
    // The type-name table is built once, on the first call, and reused by every later call.
    static const QHash<QString, ProductFromFields> types = storedProductTypes();
    const ProductCommon common{
        .id = id,
        .code = product.code(),
        .productName = product.productName(),
        .categoryId = product.categoryId(),
        .categoryName = product.categoryName(),
        .issuingCountry = product.issuingCountry(),
        .brand = product.brand(),
        .creationDate = product.creationDate(),
        .lastUpdateDate = product.lastUpdateDate(),
    };
    // The product type's text selects the constructor. The constructor rebuilds the product from
    // the new common part and the original serialized fields.
    return types.value(ProductTypes::toString(product.productType()))(common, product.serializeFields());
}

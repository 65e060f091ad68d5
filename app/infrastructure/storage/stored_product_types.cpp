#include "infrastructure/storage/stored_product_types.h"

#include "infrastructure/storage/stored_type_lookup.h"

StoredProductTypes StoredProductTypes::app() {
    return StoredProductTypes({});
}

const StoredProductTypes::FromFields& StoredProductTypes::forName(const QString& productType) const {
    return storedTypeOrFallback(types_, productType, QStringLiteral("uncategorized_product"), QStringLiteral("product type"));
}

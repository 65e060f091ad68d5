#include "infrastructure/storage/stored_product_types.h"

#include "infrastructure/storage/box_read_exception.h"

StoredProductTypes StoredProductTypes::app() {
    return StoredProductTypes({});
}

const StoredProductTypes::FromFields& StoredProductTypes::forName(const QString& productType) const {
    auto it = types_.constFind(productType);
    if (it == types_.cend())
        it = types_.constFind(QStringLiteral("uncategorized_product"));
    if (it == types_.cend())
        throw BoxReadException(QStringLiteral("No product type is stored as \"%1\".").arg(productType));
    return *it;
}

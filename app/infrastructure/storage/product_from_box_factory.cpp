/*
 * Turns a stored BoxProduct back into a Product. It picks the constructor registered for the
 * stored type tag and passes it the common fields and the stored field map.
 */
#include "infrastructure/storage/product_from_box_factory.h"

#include "domain/products/product_type.h"
#include "infrastructure/storage/stored_type_lookup.h"

std::shared_ptr<const Product> ProductFromBoxFactory::executeFromBoxProduct(const BoxProduct& stored) const {
    // Picks the constructor for stored.productType, falling back to the uncategorised product's
    // tag when that tag is not registered.
    const auto& fromFields =
        storedTypeOrFallback(types_, stored.productType, ProductTypes::toString(ProductType::uncategorized_product),
                             QStringLiteral("product type"));
    // The identifier is rebuilt from its stored string. Type-specific values reach the constructor
    // only through stored.fields.
    return fromFields(ProductCommon{.id = Uuid(stored.id),
                                    .code = stored.code,
                                    .productName = stored.productName,
                                    .categoryId = stored.categoryId,
                                    .categoryName = stored.categoryName,
                                    .issuingCountry = stored.issuingCountry,
                                    .brand = stored.brand,
                                    .creationDate = stored.creationDate,
                                    .lastUpdateDate = stored.lastUpdateDate},
                      stored.fields);
}

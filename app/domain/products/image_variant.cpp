/*
 * Converts one product picture to and from its map; only the url is required.
 */
#include "domain/products/image_variant.h"

#include "domain/codes/field_reader.h"

namespace {

const QString urlKey = QStringLiteral("url");
const QString variantKey = QStringLiteral("variant");

}  // namespace

ImageVariant ImageVariant::fromFields(const ValueMap& fields) {
    const FieldReader reader(fields);
    // A missing or non-text url fails, while a missing variant gives none.
    return ImageVariant(reader.requiredText(urlKey), reader.optionalText(variantKey));
}

ValueMap ImageVariant::serializeFields() const {
    return {{urlKey, url_}, {variantKey, variant_}};
}

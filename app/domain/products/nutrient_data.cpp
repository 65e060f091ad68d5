/*
 * Builds one nutrient's level and amount from a map and writes it back, storing the level as its
 * name.
 */
#include "domain/products/nutrient_data.h"

#include "domain/products/malformed_nutrient_level_map_exception.h"

namespace {

const QString valueKey = QStringLiteral("value");
const QString levelKey = QStringLiteral("nutrientLevel");

}  // namespace

NutrientData NutrientData::fromMap(const ValueMap& map) {
    const Value* value = map.find(valueKey);
    // A missing or non-decimal value throws, with the whole map kept on the exception.
    if (!value || !value->isDouble())
        throw MalformedNutrientLevelMapException(map);
    const Value* levelName = map.find(levelKey);
    // A missing level, a non-text level and an unknown level name all end in the same exception
    // below.
    const auto level = levelName && levelName->isText() ? NutrientLevels::fromString(levelName->toText()) : std::nullopt;
    if (!level)
        throw MalformedNutrientLevelMapException(map);
    return NutrientData(*level, value->toDouble());
}

ValueMap NutrientData::toMap() const {
    // The level is written as the text from NutrientLevels::toString, which is the form fromMap
    // reads back through fromString.
    return {{levelKey, NutrientLevels::toString(nutrientLevel_)}, {valueKey, value_}};
}

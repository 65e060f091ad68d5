/*
 * Converts food product fields between the stored map and FoodProductDetails. Reading also
 * normalises: score and knownNovaGroup turn out-of-range values into absence instead of failing.
 * The nutrient information is required, and a malformed one throws.
 */
#include "domain/products/food_product.h"

#include "domain/codes/field_reader.h"

namespace {

const QString ingredientsListKey = QStringLiteral("ingredientsList");
const QString ingredientListWithAllergensKey = QStringLiteral("ingredientListWithAllergens");
const QString allergenListKey = QStringLiteral("allergenList");
const QString nutriScoreKey = QStringLiteral("nutriScore");
const QString novaGroupKey = QStringLiteral("novaGroup");
const QString ecoScoreKey = QStringLiteral("ecoScore");
const QString nutrientInformationKey = QStringLiteral("nutrientInformation");
const QString veganInfoKey = QStringLiteral("veganInfo");
const QString vegetarianInfoKey = QStringLiteral("vegetarianInfo");

// Example: "b" becomes "B", while "F", "AB" and "" read as absent. Upper-casing happens before the
// range check, so lower case is accepted. A value of the wrong kind is left to optionalText.
std::optional<QString> score(const FieldReader& reader, const QString& key) {
    const auto text = reader.optionalText(key);
    if (!text)
        return std::nullopt;
    const QString upper = text->toUpper();
    if (upper.size() != 1 || upper[0] < u'A' || upper[0] > u'E')
        return std::nullopt;
    return upper;
}

std::optional<qint64> knownNovaGroup(const FieldReader& reader) {
    // Example: 3 is kept, while 0 or 5 read as absent. A value of the wrong kind is left to
    // optionalInt.
    const auto group = reader.optionalInt(novaGroupKey);
    return group && *group >= 1 && *group <= 4 ? group : std::nullopt;
}

}  // namespace

FoodProduct::FoodProduct(const ProductCommon& common, FoodProductDetails details)
    : Product(common), details_(std::move(details)) {}

std::shared_ptr<const FoodProduct> FoodProduct::fromFields(const ProductCommon& common, const ValueMap& fields) {
    const FieldReader reader(fields);
    return std::make_shared<FoodProduct>(
        common, FoodProductDetails{
                    .ingredientsList = reader.optionalText(ingredientsListKey),
                    .ingredientListWithAllergens = reader.optionalText(ingredientListWithAllergensKey),
                    .allergenList = reader.optionalText(allergenListKey),
                    .nutriScore = score(reader, nutriScoreKey),
                    .novaGroup = knownNovaGroup(reader),
                    .ecoScore = score(reader, ecoScoreKey),
                    .nutrientInformation = NutrientInformation::fromMap(reader.requiredMap(nutrientInformationKey)),
                    .veganInfo = reader.optionalText(veganInfoKey),
                    .vegetarianInfo = reader.optionalText(vegetarianInfoKey),
                });
}

ValueMap FoodProduct::serializeFields() const {
    // Scores are written in the upper-case form they were read in, so reading them back passes the
    // same range checks.
    return {
        {ingredientsListKey, details_.ingredientsList},
        {ingredientListWithAllergensKey, details_.ingredientListWithAllergens},
        {allergenListKey, details_.allergenList},
        {nutriScoreKey, details_.nutriScore},
        {novaGroupKey, details_.novaGroup},
        {ecoScoreKey, details_.ecoScore},
        {nutrientInformationKey, details_.nutrientInformation.toMap()},
        {veganInfoKey, details_.veganInfo},
        {vegetarianInfoKey, details_.vegetarianInfo},
    };
}

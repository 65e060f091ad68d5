/*
 * Converts a cosmetic product's own fields between the stored map and CosmeticProductDetails. The
 * key constants are shared by fromFields and serializeFields, so both directions use the same
 * names.
 */
#include "domain/products/cosmetic_product.h"

#include "domain/codes/field_reader.h"

namespace {

// Each key is used both when reading and when writing; renaming one changes the stored format in
// both directions.
const QString ingredientsListKey = QStringLiteral("ingredientsList");
const QString ingredientListWithAllergensKey = QStringLiteral("ingredientListWithAllergens");
const QString allergenListKey = QStringLiteral("allergenList");
const QString veganInfoKey = QStringLiteral("veganInfo");
const QString vegetarianInfoKey = QStringLiteral("vegetarianInfo");
const QString periodAfterOpeningMonthsKey = QStringLiteral("periodAfterOpeningMonths");

}  // namespace

CosmeticProduct::CosmeticProduct(const ProductCommon& common, CosmeticProductDetails details)
    : Product(common), details_(std::move(details)) {}

std::shared_ptr<const CosmeticProduct> CosmeticProduct::fromFields(const ProductCommon& common,
                                                                   const ValueMap& fields) {
    const FieldReader reader(fields);
    // Every field is optional, so a missing key gives an empty field. A present value of the wrong
    // kind is left to FieldReader, which the header says throws MalformedMapException.
    return std::make_shared<CosmeticProduct>(
        common, CosmeticProductDetails{
                    .ingredientsList = reader.optionalText(ingredientsListKey),
                    .ingredientListWithAllergens = reader.optionalText(ingredientListWithAllergensKey),
                    .allergenList = reader.optionalText(allergenListKey),
                    .veganInfo = reader.optionalText(veganInfoKey),
                    .vegetarianInfo = reader.optionalText(vegetarianInfoKey),
                    .periodAfterOpeningMonths = reader.optionalInt(periodAfterOpeningMonthsKey),
                });
}

ValueMap CosmeticProduct::serializeFields() const {
    // All six keys are written on every call, empty fields included.
    return {
        {ingredientsListKey, details_.ingredientsList},
        {ingredientListWithAllergensKey, details_.ingredientListWithAllergens},
        {allergenListKey, details_.allergenList},
        {veganInfoKey, details_.veganInfo},
        {vegetarianInfoKey, details_.vegetarianInfo},
        {periodAfterOpeningMonthsKey, details_.periodAfterOpeningMonths},
    };
}

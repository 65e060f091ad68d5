/*
 * Builds the view record of a barcode that carries a food product, copying the scores, four
 * nutrient readings and ingredient data from the product. Each optional nutrient reading goes
 * through ViewNutrientData. props appends the details after the base values, with each nutrient as
 * a nested list.
 */
#include "ui/products/view_barcode_food_product.h"

#include "domain/codes/barcode.h"
#include "domain/products/food_product.h"

namespace {

// A missing reading stays missing instead of becoming a default level with a zero quantity.
std::optional<ViewNutrientData> nutrient(const std::optional<NutrientData>& data) {
    if (!data)
        return std::nullopt;
    return ViewNutrientData::fromNutrientData(*data);
}

Value nutrientProps(const std::optional<ViewNutrientData>& data) {
    if (!data)
        return {};
    // A present reading becomes [level name, quantity]; for example, a quantity of 1.5 gives [its
    // NutrientLevels string, 1.5]. An absent reading gives an empty Value.
    return ValueList{NutrientLevels::toString(data->level), data->quantity};
}

}  // namespace

std::shared_ptr<const ViewBarcodeFoodProduct> ViewBarcodeFoodProduct::fromFoodProduct(
    const std::shared_ptr<const Barcode>& barcode, CodeObjectDataSource dataSource) {
    // This cast relies on the factory calling this builder only for a product whose type is
    // exactly FoodProduct.
    const auto& product = static_cast<const FoodProduct&>(*barcode->product());
    const NutrientInformation& nutrients = product.nutrientInformation();
    return std::make_shared<const ViewBarcodeFoodProduct>(
        productHeader(*barcode, dataSource), productBarcodeContent(*barcode), productContent(product),
        ViewFoodProductDetails{.nutriScore = product.nutriScore(),
                               .novaGroup = product.novaGroup(),
                               .ecoScore = product.ecoScore(),
                               .fat = nutrient(nutrients.fat),
                               .salt = nutrient(nutrients.salt),
                               .saturatedFat = nutrient(nutrients.saturatedFat),
                               .sugars = nutrient(nutrients.sugars),
                               .ingredients = product.ingredientsList(),
                               .ingredientsMarkup = product.ingredientListWithAllergens(),
                               .allergens = product.allergenList(),
                               .vegan = product.veganInfo(),
                               .vegetarian = product.vegetarianInfo()});
}

ValueList ViewBarcodeFoodProduct::props() const {
    ValueList props = ViewBarcodeProduct::props();
    // The four nutrients go in the order fat, salt, saturated fat, sugars, between the scores and
    // the ingredient values.
    props.insert(props.end(),
                 {details_.nutriScore, details_.novaGroup, details_.ecoScore, nutrientProps(details_.fat),
                  nutrientProps(details_.salt), nutrientProps(details_.saturatedFat), nutrientProps(details_.sugars),
                  details_.ingredients, details_.ingredientsMarkup, details_.allergens, details_.vegan,
                  details_.vegetarian});
    return props;
}

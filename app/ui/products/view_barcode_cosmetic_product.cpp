/*
 * Builds the view record of a barcode that carries a cosmetic product. The header, barcode and
 * product parts come from ViewBarcodeProduct, and the cosmetic details are copied from the
 * product's accessors. props extends the base value list with those details.
 */
#include "ui/products/view_barcode_cosmetic_product.h"

#include "domain/codes/barcode.h"
#include "domain/products/cosmetic_product.h"

std::shared_ptr<const ViewBarcodeCosmeticProduct> ViewBarcodeCosmeticProduct::fromCosmeticProduct(
    const std::shared_ptr<const Barcode>& barcode, CodeObjectDataSource dataSource) {
    // This cast holds because the factory calls this builder only when the product's dynamic type
    // is exactly CosmeticProduct.
    const auto& product = static_cast<const CosmeticProduct&>(*barcode->product());
    return std::make_shared<const ViewBarcodeCosmeticProduct>(
        productHeader(*barcode, dataSource), productBarcodeContent(*barcode), productContent(product),
        ViewCosmeticProductDetails{.ingredients = product.ingredientsList(),
                                   .ingredientsMarkup = product.ingredientListWithAllergens(),
                                   .allergens = product.allergenList(),
                                   .vegan = product.veganInfo(),
                                   .vegetarian = product.vegetarianInfo(),
                                   .periodAfterOpening = product.periodAfterOpeningMonths()});
}

ValueList ViewBarcodeCosmeticProduct::props() const {
    ValueList props = ViewBarcodeProduct::props();
    // The details follow the base values in the order of the struct's fields.
    props.insert(props.end(), {details_.ingredients, details_.ingredientsMarkup, details_.allergens, details_.vegan,
                               details_.vegetarian, details_.periodAfterOpening});
    return props;
}

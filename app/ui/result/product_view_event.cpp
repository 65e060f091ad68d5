/*
 * Fills the parameters of the result-screen view event for a barcode record. It starts from
 * defaults that describe an empty record, then the branch that matches the record's dynamic type
 * overwrites the keys that type can answer. Every value is a string: "yes"/"no" flags, a raw grade
 * or group, or "not_shown".
 */
#include "ui/result/product_view_event.h"

#include "ui/products/view_barcode_cosmetic_product.h"
#include "ui/products/view_barcode_e_commerce_product.h"
#include "ui/products/view_barcode_food_product.h"
#include "ui/products/view_barcode_uncategorized_product.h"

namespace ProductViewEvent {

namespace {

QString yesNo(bool yes) {
    return yes ? QStringLiteral("yes") : QStringLiteral("no");
}

bool present(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

}  // namespace

ValueMap parameters(const ViewBarcode& view) {
    // These defaults, with api_type "Empty", are what a record matching none of the casts reports.
    ValueMap map{
        {QStringLiteral("code_type"), BarcodeTypes::toString(view.barcodeType())},
        {QStringLiteral("api_type"), QStringLiteral("Empty")},
        {QStringLiteral("show_ingredients"), QStringLiteral("no")},
        {QStringLiteral("nutriscore_value"), QStringLiteral("not_shown")},
        {QStringLiteral("nova_value"), QStringLiteral("not_shown")},
        {QStringLiteral("ecoscore_value"), QStringLiteral("not_shown")},
        {QStringLiteral("show_nutrient_information"), QStringLiteral("no")},
    };
    if (dynamic_cast<const ViewBarcodeECommerceProduct*>(&view)) {
        // Only api_type changes here, so an e-commerce record keeps "no" and "not_shown" for the
        // product keys.
        map.insert(QStringLiteral("api_type"), QStringLiteral("Ecommerce"));
    } else if (const auto* cosmetic = dynamic_cast<const ViewBarcodeCosmeticProduct*>(&view)) {
        map.insert(QStringLiteral("api_type"), QStringLiteral("Cosmetics"));
        map.insert(QStringLiteral("show_ingredients"), yesNo(present(cosmetic->details().ingredients)));
    } else if (const auto* food = dynamic_cast<const ViewBarcodeFoodProduct*>(&view)) {
        const auto& details = food->details();
        map.insert(QStringLiteral("api_type"), QStringLiteral("Food"));
        // Looks only at the plain ingredients, not at the markup that the product section can also
        // show.
        map.insert(QStringLiteral("show_ingredients"), yesNo(present(details.ingredients)));
        // "yes" when any of the four nutrients is set, even one whose level is unknown.
        map.insert(QStringLiteral("show_nutrient_information"),
                   yesNo(details.fat || details.salt || details.saturatedFat || details.sugars));
        // The grade is sent as given, with no upper-casing and no check against A to E, unlike the
        // section's score rows.
        if (details.nutriScore)
            map.insert(QStringLiteral("nutriscore_value"), *details.nutriScore);
        // Any group number is sent, including values outside 1 to 4 that the section does not
        // show.
        if (details.novaGroup)
            map.insert(QStringLiteral("nova_value"), QString::number(*details.novaGroup));
        if (details.ecoScore)
            map.insert(QStringLiteral("ecoscore_value"), *details.ecoScore);
    } else if (dynamic_cast<const ViewBarcodeUncategorizedProduct*>(&view)) {
        map.insert(QStringLiteral("api_type"), QStringLiteral("Uncategorized"));
    }
    return map;
}

}  // namespace ProductViewEvent

/*
 * Turns a food or cosmetic record's allergen, vegan and vegetarian texts into a state that is
 * compared for changes, then into the row's column maps for QML.
 */
#include "ui/result/product_allergen_state.h"

#include "core/text/bidi_controls.h"
#include "resources/l10n/s.h"
#include "ui/products/view_barcode_cosmetic_product.h"
#include "ui/products/view_barcode_food_product.h"

#include <QVariantMap>

namespace {

// A missing text and an empty text both count as absent, so neither gives a column.
bool present(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

QVariantMap column(const QString& title, const QString& glyph, const QString& value, bool divider) {
    return {{QStringLiteral("title"), title},
            {QStringLiteral("glyph"), glyph},
            {QStringLiteral("value"), value},
            {QStringLiteral("divider"), divider}};
}

}  // namespace

std::optional<ProductAllergenState> ProductAllergenState::from(const ViewBarcode& view) {
    ProductAllergenState state;
    // Any other record kind leaves all three texts unset, so the check below returns no state.
    if (const auto* food = dynamic_cast<const ViewBarcodeFoodProduct*>(&view))
        state = {food->details().allergens, food->details().vegan, food->details().vegetarian};
    else if (const auto* cosmetic = dynamic_cast<const ViewBarcodeCosmeticProduct*>(&view))
        state = {cosmetic->details().allergens, cosmetic->details().vegan, cosmetic->details().vegetarian};
    // A present but empty text still yields a state, though columns() then gives no column for it.
    if (!state.allergens && !state.vegan && !state.vegetarian)
        return std::nullopt;
    return state;
}

QVariantList ProductAllergenState::columns() const {
    const auto s = S::current();
    QVariantList columns;
    // Only the last possible column, vegetarian, has no divider. When vegetarian is absent, the
    // vegan column keeps its divider.
    if (present(allergens))
        columns << column(s->ResultSubtitleAllergens(), QStringLiteral("glyphs/e802"),
                          BidiControls::visible(*allergens), true);
    if (present(vegan))
        columns << column(s->ResultSubtitleVegan(), QStringLiteral("glyphs/e84a"), vegTranslation(*vegan), true);
    if (present(vegetarian))
        columns << column(s->ResultSubtitleVegetarian(), QStringLiteral("glyphs/e84b"), vegTranslation(*vegetarian), false);
    return columns;
}

QString ProductAllergenState::vegTranslation(const QString& answer) {
    const auto s = S::current();
    // The answer must match exactly, so "Yes" or "YES" falls through to the maybe text.
    if (answer == QLatin1String("yes"))
        return s->ResultYesVegan();
    if (answer == QLatin1String("no"))
        return s->ResultNoVegan();
    return s->ResultMaybeVegan();
}

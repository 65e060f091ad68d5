/*
 * Builds the QVariantMap that QML renders for a barcode record's product section. `of` picks a
 * builder by the record's dynamic type, and each builder sets a "kind" key plus the panels of that
 * kind from the record's details. The food and e-commerce builders format quantities and prices
 * through the ProductNumberFormat passed in. Texts come either from S::current() or from Intl
 * catalog lookups that fall back to English. The empty, timed-out and lookup-failed cards build on
 * one another: each starts from the previous map and overwrites only some of its keys.
 */
#include "ui/result/product_section_contents.h"

#include "core/text/bidi_controls.h"
#include "resources/l10n/intl.h"
#include "resources/l10n/s.h"
#include "ui/products/view_barcode_cosmetic_product.h"
#include "ui/products/view_barcode_e_commerce_product.h"
#include "ui/products/view_barcode_food_product.h"
#include "ui/products/view_barcode_uncategorized_product.h"
#include "ui/result/ingredients_markup.h"
#include "ui/result/product_number_format.h"

#include <QHash>

namespace ProductSectionContents {

namespace {

// An engaged but empty string counts as absent, just like nullopt.
bool present(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

// Gives the last word of a nutrient message key, as in "Salt" + "Moderate"; unknown gives an empty
// string, but nutrientItem drops unknown levels before calling this.
QString levelWord(NutrientLevel level) {
    switch (level) {
    case NutrientLevel::low:
        return QStringLiteral("Low");
    case NutrientLevel::medium:
        return QStringLiteral("Moderate");
    case NutrientLevel::high:
        return QStringLiteral("High");
    case NutrientLevel::unknown:
        break;
    }
    return {};
}

// Hex colour of a level's marker; unknown falls through to "transparent".
QString levelColor(NutrientLevel level) {
    switch (level) {
    case NutrientLevel::low:
        return QStringLiteral("#51B212");
    case NutrientLevel::medium:
        return QStringLiteral("#FCC900");
    case NutrientLevel::high:
        return QStringLiteral("#E61C34");
    case NutrientLevel::unknown:
        break;
    }
    return QStringLiteral("transparent");
}

// The English texts of the computed keys, the fallback of a catalog without them.
const QHash<QString, QString>& englishTexts() {
    // Function-local static, built once on the first call and shared by every later call. Its keys
    // must match exactly the keys that message() is called with; a key missing here passes an
    // empty English fallback.
    static const QHash<QString, QString> texts{
        {"nutrientInformationFatLow", "Fat in low quantity"},
        {"nutrientInformationFatModerate", "Fat in moderate quantity"},
        {"nutrientInformationFatHigh", "Fat in high quantity"},
        {"nutrientInformationSaltLow", "Salt in low quantity"},
        {"nutrientInformationSaltModerate", "Salt in moderate quantity"},
        {"nutrientInformationSaltHigh", "Salt in high quantity"},
        {"nutrientInformationSaturatedFatLow", "Saturated fat in low quantity"},
        {"nutrientInformationSaturatedFatModerate", "Saturated fat in moderate quantity"},
        {"nutrientInformationSaturatedFatHigh", "Saturated fat in high quantity"},
        {"nutrientInformationSugarsLow", "Sugar in low quantity"},
        {"nutrientInformationSugarsModerate", "Sugar in moderate quantity"},
        {"nutrientInformationSugarsHigh", "Sugar in high quantity"},
        {"nutriScoreA", "Very good nutritional quality"},
        {"nutriScoreB", "Good nutritional quality"},
        {"nutriScoreC", "Average nutritional quality"},
        {"nutriScoreD", "Poor nutritional quality"},
        {"nutriScoreE", "Bad nutritional quality"},
        {"ecoScoreA", "Very low environmental impact"},
        {"ecoScoreB", "Low environmental impact"},
        {"ecoScoreC", "Moderate environmental impact"},
        {"ecoScoreD", "High environmental impact"},
        {"ecoScoreE", "Very high environmental impact"},
        {"nova1", "Unprocessed or minimally processed foods"},
        {"nova2", "Processed culinary ingredients"},
        {"nova3", "Processed foods"},
        {"nova4", "Ultra processed foods"},
    };
    return texts;
}

QString message(const QString& key) {
    // QHash::value gives an empty QString for a key that is not in the table, and that empty
    // string becomes the fallback handed to Intl::message.
    return Intl::message(englishTexts().value(key), key);
}

// Matches the grade case-insensitively: nutriScore "b" gives asset
// "qrc:/assets/images/nutriScoreB.png" and the label of key "nutriScoreB". No grade, or any letter
// outside A to E, gives nullopt, so that score row is left out.
std::optional<QVariantMap> gradeEntry(const std::optional<QString>& grade, const QString& prefix) {
    static const QStringList grades{"A", "B", "C", "D", "E"};
    if (!grade || !grades.contains(grade->toUpper()))
        return std::nullopt;
    const QString upper = grade->toUpper();
    return QVariantMap{{QStringLiteral("asset"), QStringLiteral("qrc:/assets/images/") + prefix + upper + ".png"},
                       {QStringLiteral("label"), message(prefix + upper)}};
}

// "origin" tags which price a box holds, such as "mainPrice" or "secondHandPrice".
QVariantMap priceBox(const QString& caption, const QString& price, const QString& discount, const QString& origin) {
    return {{QStringLiteral("caption"), caption},
            {QStringLiteral("price"), price},
            {QStringLiteral("discount"), discount},
            {QStringLiteral("origin"), origin}};
}

// The card of a code without product: found nothing when `retrieved`, else not looked up.
QVariantMap emptyCard(bool retrieved) {
    const auto s = S::current();
    // The retrieved card invites a scan of another code; the other card shows the no-connection
    // title, body and button.
    return {
        {QStringLiteral("kind"), QStringLiteral("empty")},
        {QStringLiteral("retrieved"), retrieved},
        {QStringLiteral("glyph"), retrieved ? QStringLiteral("glyphs/e824") : QStringLiteral("glyphs/e84e")},
        {QStringLiteral("title"), retrieved ? s->tryWithDifferentCodeHeader() : s->barcodeResultPageNoConnectionTitle()},
        {QStringLiteral("text"),
         retrieved ? s->tryWithDifferentCodeDescription() : s->barcodeResultPageNoConnectionBody()},
        {QStringLiteral("button"), retrieved ? s->scanNow() : s->barcodeResultPageNoConnectionButton()},
    };
}

}  // namespace

// The checks run in order and the first cast that matches wins. An uncategorized record gets only
// its "kind", and any record that matches none of the casts gets the empty card.
QVariantMap of(const ViewBarcode& view, const ProductNumberFormat& format) {
    if (const auto* offer = dynamic_cast<const ViewBarcodeECommerceProduct*>(&view))
        return ecommerce(*offer, format);
    if (dynamic_cast<const ViewBarcodeUncategorizedProduct*>(&view))
        return {{QStringLiteral("kind"), QStringLiteral("uncategorized")}};
    if (const auto* product = dynamic_cast<const ViewBarcodeCosmeticProduct*>(&view))
        return cosmetic(*product);
    if (const auto* product = dynamic_cast<const ViewBarcodeFoodProduct*>(&view))
        return food(*product, format);
    return empty(view);
}

// The markup wins when it is present; a markup that is set but empty falls back to the plain text.
// Both texts go through the same styling.
QString ingredients(const std::optional<QString>& plain, const std::optional<QString>& markup) {
    if (present(markup))
        return IngredientsMarkup::toStyledText(*markup);
    return present(plain) ? IngredientsMarkup::toStyledText(*plain) : QString();
}

// For example, "Fat" at a high level gives color "#E61C34", the text of key
// "nutrientInformationFatHigh" and its quantity through format.quantity, so 1.234 gives "1.23g".
std::optional<QVariantMap> nutrientItem(const QString& nutrient, const std::optional<ViewNutrientData>& data,
                                        const ProductNumberFormat& format) {
    if (!data || data->level == NutrientLevel::unknown)
        return std::nullopt;
    return QVariantMap{
        {QStringLiteral("color"), levelColor(data->level)},
        {QStringLiteral("text"), message(QStringLiteral("nutrientInformation") + nutrient + levelWord(data->level))},
        {QStringLiteral("quantity"), format.quantity(data->quantity)},
    };
}

// The rows come in a fixed order (Nutri-Score, Eco-Score, NOVA), and each is left out on its own
// when it has no valid value.
QVariantList scores(const std::optional<QString>& nutriScore, const std::optional<QString>& ecoScore,
                    const std::optional<qint64>& novaGroup) {
    QVariantList entries;
    if (const auto entry = gradeEntry(nutriScore, QStringLiteral("nutriScore")))
        entries << *entry;
    if (const auto entry = gradeEntry(ecoScore, QStringLiteral("ecoScore")))
        entries << *entry;
    // Only groups 1 to 4 have an asset and a text; 0, 5 or a negative number add no row. Group 3
    // gives "novaGroup3.png" and key "nova3".
    if (novaGroup && *novaGroup >= 1 && *novaGroup <= 4) {
        const QString group = QString::number(*novaGroup);
        entries << QVariantMap{{QStringLiteral("asset"), QStringLiteral("qrc:/assets/images/novaGroup") + group + ".png"},
                               {QStringLiteral("label"), message(QStringLiteral("nova") + group)}};
    }
    return entries;
}

QVariantMap food(const ViewBarcodeFoodProduct& food, const ProductNumberFormat& format) {
    const auto& details = food.details();
    QVariantList values;
    // Pairs each key fragment with a pointer into details, so the loop builds the rows in this
    // fixed order without copying the optionals. Each name must match the middle part of the
    // message keys.
    const std::pair<QString, const std::optional<ViewNutrientData>*> nutrients[] = {
        {QStringLiteral("Fat"), &details.fat},
        {QStringLiteral("Salt"), &details.salt},
        {QStringLiteral("SaturatedFat"), &details.saturatedFat},
        {QStringLiteral("Sugars"), &details.sugars},
    };
    for (const auto& [name, data] : nutrients)
        if (const auto item = nutrientItem(name, *data, format))
            values << *item;
    // "hasValues" and "hasScores" only test whether a field is set, so they can be true while
    // "values" or "scores" is empty, for example a fat entry at an unknown level or a nutriScore
    // of "X".
    return {
        {QStringLiteral("kind"), QStringLiteral("food")},
        {QStringLiteral("ingredients"), ingredients(details.ingredients, details.ingredientsMarkup)},
        {QStringLiteral("hasValues"), details.fat || details.salt || details.saturatedFat || details.sugars},
        {QStringLiteral("values"), values},
        {QStringLiteral("hasScores"), details.nutriScore || details.ecoScore || details.novaGroup},
        {QStringLiteral("scores"), scores(details.nutriScore, details.ecoScore, details.novaGroup)},
    };
}

QVariantMap cosmetic(const ViewBarcodeCosmeticProduct& cosmetic) {
    const auto& details = cosmetic.details();
    // "period" is the months text of periodAfterOpening, and empty when it is not given.
    return {
        {QStringLiteral("kind"), QStringLiteral("cosmetic")},
        {QStringLiteral("ingredients"), ingredients(details.ingredients, details.ingredientsMarkup)},
        {QStringLiteral("period"),
         details.periodAfterOpening ? S::current()->resultMonths(*details.periodAfterOpening) : QString()},
    };
}

QVariantMap ecommerce(const ViewBarcodeECommerceProduct& offer, const ProductNumberFormat& format) {
    const auto& details = offer.details();
    const auto s = S::current();
    QVariantList prices;
    if (details.price) {
        // The list price becomes the caption only when a list price and a discount are both set;
        // otherwise the caption is the "buy new" text. For example, list price 20, price 15 and
        // discount 25 give the caption 20, the price 15 and "-25%". The discount shows whenever it
        // is set, even without a list price.
        const bool listed = details.listPrice && details.discount;
        prices << priceBox(listed ? format.price(*details.listPrice, details.currencySymbol) : s->barcodeResultPageAmzBuyNew(),
                           format.price(*details.price, details.currencySymbol),
                           details.discount ? ProductNumberFormat::discount(*details.discount) : QString(),
                           QStringLiteral("mainPrice"));
    }
    // The second-hand box never carries a discount.
    if (details.secondHandPrice)
        prices << priceBox(s->barcodeResultPageAmzPreOwned(),
                           format.price(*details.secondHandPrice, details.secondHandCurrencySymbol), QString(),
                           QStringLiteral("secondHandPrice"));
    QVariantList sellers;
    // A missing sellers list behaves as an empty one; at most the first three sellers are taken,
    // in list order.
    for (const ViewSeller& seller : details.sellers.value_or(std::vector<ViewSeller>{})) {
        if (sellers.size() == 3)
            break;
        sellers << QVariantMap{{QStringLiteral("name"), BidiControls::visible(seller.name)},
                               {QStringLiteral("price"), format.price(seller.price, seller.currencySymbol)},
                               {QStringLiteral("origin"), QStringLiteral("seller%1").arg(sellers.size() + 1)}};
    }
    // A price only counts toward the card together with its currency symbol. When this is false,
    // "prices" is sent empty even if boxes were built above.
    const bool priceCard = (details.price && details.currencySymbol) ||
                           (details.secondHandPrice && details.secondHandCurrencySymbol);
    return {
        {QStringLiteral("kind"), QStringLiteral("ecommerce")},
        {QStringLiteral("description"),
         BidiControls::visible(details.description.value_or(QStringList()).join(QLatin1Char('\n')))},
        {QStringLiteral("hasRating"), details.rating.has_value()},
        {QStringLiteral("stars"), details.rating ? ProductNumberFormat::stars(*details.rating) : QStringList()},
        {QStringLiteral("rating"), details.rating ? ProductNumberFormat::rating(*details.rating) : QString()},
        {QStringLiteral("hasPriceCard"), details.rating.has_value() || priceCard},
        {QStringLiteral("prices"), priceCard ? prices : QVariantList()},
        {QStringLiteral("sellers"), sellers},
        {QStringLiteral("opensMarketplace"), offer.hasProductLink()},
    };
}

QVariantMap empty(const ViewBarcode& view) {
    // Whether the lookup ran picks between the not-found card and the no-connection card.
    return emptyCard(view.isProductRetrieved());
}

QVariantMap withoutBackend() {
    // Treated like a lookup that found nothing.
    return emptyCard(true);
}

QVariantMap timedOut(const ViewBarcode& view) {
    const auto s = S::current();
    // Keeps the empty card's kind, retrieved flag and button, and replaces its glyph, title and
    // text.
    QVariantMap section = empty(view);
    section.insert(QStringLiteral("glyph"), QStringLiteral("glyphs/e829"));
    section.insert(QStringLiteral("title"), s->somethingWrongHappened());
    section.insert(QStringLiteral("text"), s->barcodeResultPageTimedOutBody());
    return section;
}

QVariantMap lookupFailed(const ViewBarcode& view) {
    // Identical to the timed-out card except for its body text.
    QVariantMap section = timedOut(view);
    section.insert(QStringLiteral("text"), S::current()->barcodeResultPageLookupFailedBody());
    return section;
}

}  // namespace ProductSectionContents

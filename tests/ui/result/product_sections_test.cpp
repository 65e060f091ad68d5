/*
 * Tests that product result views are turned into the maps, strings and star lists the UI shows.
 * Small helpers build one fixed header and barcode and wrap food or e-commerce details into full
 * views. Each test passes these views through ProductSectionContents, ProductHeaderState,
 * ProductAllergenState, ProductViewEvent, IngredientsMarkup or ProductNumberFormat and checks keys
 * of the resulting maps or strings. The fixture loads the en-US string table before each test
 * body, so every caption and label expected below is English. It also holds an en_US and a de_DE
 * formatter so that number output can be compared across locales.
 */
#include "resources/l10n/s.h"
#include "support/wait_for.h"
#include "ui/codes/tivora_icons.h"
#include "ui/products/view_barcode_cosmetic_product.h"
#include "ui/products/view_barcode_e_commerce_product.h"
#include "ui/products/view_barcode_food_product.h"
#include "ui/products/view_barcode_uncategorized_product.h"
#include "ui/result/ingredients_markup.h"
#include "ui/result/product_allergen_state.h"
#include "ui/result/product_header_state.h"
#include "ui/result/product_number_format.h"
#include "ui/result/product_section_contents.h"
#include "ui/result/product_view_event.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Glyph names that ProductNumberFormat::stars is expected to return for a full, half and empty
// star; the star tests compare whole lists of these strings.
const QString full = QStringLiteral("glyphs/e844");
const QString half = QStringLiteral("glyphs/e846");
const QString none = QStringLiteral("glyphs/e81d");

// Shared by every view built here; its subtitle equals the barcode number, which the header tests
// expect as the fallback name.
ViewCodeObjectHeader header() {
    return {.id = Uuid(QStringLiteral("7f0d5c8e-1a2b-11ef-8000-0242ac120002")),
            .subtitle = QStringLiteral("4006381333931"),
            .title = QStringLiteral("EAN-13"),
            .icon = TivoraIcons::barcode,
            .encodingType = EncodingType::barcode};
}

// isProductRetrieved comes from retrieved; passing false makes a plain ViewBarcode read as no
// product, giving "Unknown" in the header and api_type=Empty in the view event.
ViewBarcodeContent barcodeContent(bool retrieved = true) {
    return {.barcodeNumberField = {QStringLiteral("Barcode number"), QStringLiteral("4006381333931"), true},
            .isProductRetrieved = retrieved,
            .barcodeType = BarcodeType::ean13};
}

// Tests set only the detail fields they check through designated initializers, and the product
// content defaults to empty.
ViewBarcodeFoodProduct food(ViewFoodProductDetails details, ViewProductContent content = {}) {
    return {header(), barcodeContent(), std::move(content), std::move(details)};
}

// E-commerce counterpart of food, with the same header, barcode and empty default content.
ViewBarcodeECommerceProduct offer(ViewECommerceProductDetails details, ViewProductContent content = {}) {
    return {header(), barcodeContent(), std::move(content), std::move(details)};
}

// On an empty list, value(0) gives an invalid QVariant, so this returns an empty map and later
// lookups yield invalid values instead of crashing the test.
QVariantMap first(const QVariant& list) {
    return list.toList().value(0).toMap();
}

class ProductSectionsTest : public ::testing::Test {
protected:
    // Blocks until the strings are loaded, because the English texts asserted below are produced
    // from this table.
    ProductSectionsTest() { test::waitFor(S::load(LocaleId{QStringLiteral("en"), {}, QStringLiteral("US")})); }

    // Number tests compare these two formatters side by side; the section builders below all take
    // enUS.
    ProductNumberFormat enUS{QStringLiteral("en_US")};
    ProductNumberFormat deDE{QStringLiteral("de_DE")};
};

// A NOVA group outside 1 to 4 adds no score entry, yet hasScores stays true because a value was
// set; with no score fields at all, hasScores is false.
TEST_F(ProductSectionsTest, ScoresShowKnownGradesAndNovaGroupsOnly) {
    const auto nova4 = ProductSectionContents::food(food({.novaGroup = 4}), enUS);
    EXPECT_TRUE(nova4.value("hasScores").toBool());
    ASSERT_EQ(nova4.value("scores").toList().size(), 1);
    EXPECT_EQ(first(nova4.value("scores")).value("asset"), QStringLiteral("qrc:/assets/images/novaGroup4.png"));
    EXPECT_EQ(first(nova4.value("scores")).value("label"), QStringLiteral("Ultra processed foods"));

    // Group 5 is unknown, so the panel flag is set but its list is empty.
    const auto nova5 = ProductSectionContents::food(food({.novaGroup = 5}), enUS);
    EXPECT_TRUE(nova5.value("hasScores").toBool());
    EXPECT_TRUE(nova5.value("scores").toList().isEmpty());

    // Entries come out in the order nutri-score, eco-score, NOVA group; the lowercase "b" still
    // maps to the uppercase asset name, and section('/', -1) keeps only the file name.
    const auto all = ProductSectionContents::scores(QStringLiteral("b"), QStringLiteral("E"), 1);
    QStringList labels;
    for (const QVariant& entry : all)
        labels << entry.toMap().value("asset").toString().section('/', -1) + "=" + entry.toMap().value("label").toString();
    EXPECT_EQ(labels, (QStringList{"nutriScoreB.png=Good nutritional quality",
                                   "ecoScoreE.png=Very high environmental impact",
                                   "novaGroup1.png=Unprocessed or minimally processed foods"}));
    // "F" is not a known grade and 0 not a known group, so nothing is listed.
    EXPECT_TRUE(ProductSectionContents::scores(QStringLiteral("F"), std::nullopt, 0).isEmpty());
    EXPECT_FALSE(ProductSectionContents::food(food({}), enUS).value("hasScores").toBool());
}

// The salt line has an unknown level and is dropped; the rest keep the order fat, saturated fat,
// sugars, and 22.456 rounds to "22.46g".
TEST_F(ProductSectionsTest, NutrientLinesHaveTheLevelColourTextAndQuantity) {
    const auto section = ProductSectionContents::food(
        food({.fat = ViewNutrientData{NutrientLevel::low, 0},
              .salt = ViewNutrientData{NutrientLevel::unknown, 1.2},
              .saturatedFat = ViewNutrientData{NutrientLevel::medium, 12.5},
              .sugars = ViewNutrientData{NutrientLevel::high, 22.456}}),
        enUS);
    // Each item is reduced to "color|text|quantity" so one comparison checks all three fields and
    // their order.
    QStringList lines;
    for (const QVariant& item : section.value("values").toList())
        lines << QStringList{item.toMap().value("color").toString(), item.toMap().value("text").toString(),
                             item.toMap().value("quantity").toString()}
                     .join('|');
    EXPECT_EQ(lines, (QStringList{"#51B212|Fat in low quantity|0.0g",
                                  "#FCC900|Saturated fat in moderate quantity|12.5g",
                                  "#E61C34|Sugar in high quantity|22.46g"}));
    EXPECT_TRUE(section.value("hasValues").toBool());

    // Only unknown levels: the panel is there and empty.
    const auto unknown = ProductSectionContents::food(food({.salt = ViewNutrientData{NutrientLevel::unknown, 1}}), enUS);
    // hasValues only tells that some nutrient was given, even when every level is unknown.
    EXPECT_TRUE(unknown.value("hasValues").toBool());
    EXPECT_TRUE(unknown.value("values").toList().isEmpty());
}

// Quantities keep two decimals at most and one at least, so 3 becomes "3.0g" and 1.234 "1.23g";
// they carry no group separator ("1234.5g"), and only the decimal mark follows the locale.
TEST_F(ProductSectionsTest, NumbersFollowTheFormattersLocale) {
    const struct {
        double grams;
        const char* english;
        const char* german;
    } quantities[] = {{0, "0.0g", "0.0g"}, {1.234, "1.23g", "1,23g"}, {12.5, "12.5g", "12,5g"},
                      {22.456, "22.46g", "22,46g"}, {3, "3.0g", "3,0g"}, {1234.5, "1234.5g", "1234,5g"}};
    // Streaming q.grams names the failing input in the test output.
    for (const auto& q : quantities) {
        EXPECT_EQ(enUS.quantity(q.grams), QString::fromUtf8(q.english)) << q.grams;
        EXPECT_EQ(deDE.quantity(q.grams), QString::fromUtf8(q.german)) << q.grams;
    }
    // en_US puts the symbol first, groups thousands with "," and always shows two decimals.
    EXPECT_EQ(enUS.price(12.99, QStringLiteral("$")), QStringLiteral("$12.99"));
    EXPECT_EQ(enUS.price(1234.5, QStringLiteral("€")), QStringLiteral("€1,234.50"));
    // de_DE groups with "." and uses "," for decimals, then puts the symbol after a no-break space
    // (U+00A0).
    EXPECT_EQ(deDE.price(1234.5, QStringLiteral("€")), QStringLiteral("1.234,50\u00A0€"));
    EXPECT_EQ(deDE.price(9, QStringLiteral("$")), QStringLiteral("9,00\u00A0$"));
    // A symbol holding the pattern's quote character stays a literal.
    EXPECT_EQ(enUS.price(5, QStringLiteral("R'")), QStringLiteral("R'5.00"));
    // discount is static and locale-free: a minus, the number and a percent sign.
    EXPECT_EQ(ProductNumberFormat::discount(12), QStringLiteral("-12%"));
}

TEST_F(ProductSectionsTest, APriceWithoutCurrencyIsAPlainNumberNotTheLocalesCurrency) {
    // With no symbol, or an empty one, the price is a plain grouped number with two decimals, not
    // the locale's own currency.
    EXPECT_EQ(enUS.price(12.99, std::nullopt), QStringLiteral("12.99"));
    EXPECT_EQ(enUS.price(1234.5, QString()), QStringLiteral("1,234.50"));
    EXPECT_EQ(deDE.price(12.99, std::nullopt), QStringLiteral("12,99"));

    // The second-hand pair makes the price card; the new price has no symbol.
    const auto section = ProductSectionContents::ecommerce(
        offer({.price = 20, .secondHandPrice = 15, .secondHandCurrencySymbol = QStringLiteral("$")}), enUS);
    // The new price comes first and the second-hand price second with its "Pre-owned" caption;
    // only the second has a symbol, so only it shows one.
    const auto prices = section.value("prices").toList();
    ASSERT_EQ(prices.size(), 2);
    EXPECT_EQ(prices[0].toMap().value("price"), QStringLiteral("20.00"));
    EXPECT_EQ(prices[1].toMap().value("price"), QStringLiteral("$15.00"));
    EXPECT_EQ(prices[1].toMap().value("caption"), QStringLiteral("Pre-owned"));
}

// Stars round to the nearest half and clamp to five: 3.7 doubles to 7.4, rounds to 7, giving three
// full and one half; 3.75 doubles to 7.5, rounds up to 8, giving four full. The text has one
// decimal with ".0" dropped, and -0.0 reads "0".
TEST_F(ProductSectionsTest, StarsAndRatingTexts) {
    const QStringList fiveFull{full, full, full, full, full};
    const QStringList fiveEmpty{none, none, none, none, none};
    const struct {
        double rating;
        QStringList stars;
        QString text;
    } cases[] = {
        {3.7, {full, full, full, half, none}, "3.7"},
        {3.75, {full, full, full, full, none}, "3.8"},
        {0, fiveEmpty, "0"},
        {-0.0, fiveEmpty, "0"},
        {4.8, fiveFull, "4.8"},
        {4.0, {full, full, full, full, none}, "4"},
        {4.5, {full, full, full, full, half}, "4.5"},
        {7, fiveFull, "7"},
        // A whole rating is held within the whole numbers.
        {1e308, fiveFull, "9223372036854775807"},
        {0x1p63, fiveFull, "9223372036854775807"},
        {-1e308, fiveEmpty, "-9223372036854775808"},
        {-0x1p63, fiveEmpty, "-9223372036854775808"},
    };
    // Each rating is checked for both its star list and its text.
    for (const auto& c : cases) {
        EXPECT_EQ(ProductNumberFormat::stars(c.rating), c.stars) << c.rating;
        EXPECT_EQ(ProductNumberFormat::rating(c.rating), c.text) << c.rating;
    }
}

// With a list price but no discount, the caption is "Buy new", discount is empty and the entry's
// origin is "mainPrice".
TEST_F(ProductSectionsTest, PriceCaptionsDiscountAndSellers) {
    const auto listOnly = ProductSectionContents::ecommerce(
        offer({.price = 12.99, .listPrice = 15, .currencySymbol = QStringLiteral("$")}), enUS);
    EXPECT_EQ(first(listOnly.value("prices")).value("caption"), QStringLiteral("Buy new"));
    EXPECT_EQ(first(listOnly.value("prices")).value("discount"), QString());
    EXPECT_EQ(first(listOnly.value("prices")).value("origin"), QStringLiteral("mainPrice"));

    // Once a discount is set, the caption becomes the formatted list price and the discount text
    // is "-12%".
    const auto discounted = ProductSectionContents::ecommerce(
        offer({.price = 12.99, .listPrice = 15, .currencySymbol = QStringLiteral("$"), .discount = 12}), enUS);
    EXPECT_EQ(first(discounted.value("prices")).value("caption"), QStringLiteral("$15.00"));
    EXPECT_EQ(first(discounted.value("prices")).value("price"), QStringLiteral("$12.99"));
    EXPECT_EQ(first(discounted.value("prices")).value("discount"), QStringLiteral("-12%"));

    // Builds "Shop 1" to "Shop 5" priced 11 to 15; only three sellers are kept, and their origins
    // are numbered from one, so the third is "seller3" at "€13.00".
    std::vector<ViewSeller> five;
    for (int i = 1; i <= 5; ++i)
        five.push_back({QStringLiteral("Shop %1").arg(i), 10.0 + i, QStringLiteral("€")});
    const auto sellers = ProductSectionContents::ecommerce(offer({.sellers = five}), enUS).value("sellers").toList();
    ASSERT_EQ(sellers.size(), 3);
    EXPECT_EQ(sellers[2].toMap().value("origin"), QStringLiteral("seller3"));
    EXPECT_EQ(sellers[2].toMap().value("name"), QStringLiteral("Shop 3"));
    EXPECT_EQ(sellers[2].toMap().value("price"), QStringLiteral("€13.00"));

    // No complete pair and no rating: no price card.
    const auto bare = ProductSectionContents::ecommerce(offer({.price = 3}), enUS);
    EXPECT_FALSE(bare.value("hasPriceCard").toBool());
    EXPECT_TRUE(bare.value("prices").toList().isEmpty());
    EXPECT_TRUE(ProductSectionContents::ecommerce(offer({.rating = 0}), enUS).value("hasPriceCard").toBool());
}

// Only bare span tags, in any case, turn into bold. Every other tag, a span with attributes, and
// "<spanner>" are escaped as text (single quotes stay as they are). Nested spans merge into one
// bold run, a closing span with no open span is dropped, and a span still open at the end is
// closed.
TEST_F(ProductSectionsTest, IngredientsAreEscapedWithOnlySpansInBold) {
    const struct {
        const char* text;
        const char* styled;
    } cases[] = {
        {"Oats, <span class=\"allergen\">milk</span>, sugar", "Oats, <b>milk</b>, sugar"},
        {"<SPAN>nuts</SPAN> & salt", "<b>nuts</b> &amp; salt"},
        {"<img src=\"https://tracker.example/p.png\">oats", "&lt;img src=&quot;https://tracker.example/p.png&quot;&gt;oats"},
        {"<a href='x'>link</a><table><tr><td>x</td></tr></table>",
         "&lt;a href='x'&gt;link&lt;/a&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;x&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;"},
        {"<span><span>soy</span> lecithin</span>", "<b>soy lecithin</b>"},
        {"stray</span> and <span>open", "stray and <b>open</b>"},
        {"<spanner>x</spanner>", "&lt;spanner&gt;x&lt;/spanner&gt;"},
        {"<span onclick=\"a<b\">egg</span>", "&lt;span onclick=&quot;a&lt;b&quot;&gt;egg"},
    };
    // Each case goes through IngredientsMarkup::toStyledText alone, without the section builder.
    for (const auto& c : cases)
        EXPECT_EQ(IngredientsMarkup::toStyledText(QString::fromUtf8(c.text)), QString::fromUtf8(c.styled)) << c.text;

    // When markup is given it wins over the plain text; a null markup falls back to the escaped
    // plain text, and with neither the result is empty.
    EXPECT_EQ(ProductSectionContents::ingredients(QStringLiteral("plain"), QStringLiteral("<span>m</span>")),
              QStringLiteral("<b>m</b>"));
    EXPECT_EQ(ProductSectionContents::ingredients(QStringLiteral("a<b"), QString()), QStringLiteral("a&lt;b"));
    EXPECT_EQ(ProductSectionContents::ingredients(std::nullopt, std::nullopt), QString());
}

TEST_F(ProductSectionsTest, AllergenColumnsAndCosmeticPeriod) {
    // from returns a value that tests as true when an allergen or diet field is set; the columns
    // come as Allergens then Vegan, with "no" shown as "No" and a divider on each.
    const auto state = ProductAllergenState::from(food({.allergens = QStringLiteral("Milk"), .vegan = QStringLiteral("no")}));
    ASSERT_TRUE(state);
    const auto columns = state->columns();
    ASSERT_EQ(columns.size(), 2);
    EXPECT_EQ(columns[0].toMap().value("title"), QStringLiteral("Allergens"));
    EXPECT_EQ(columns[1].toMap().value("title"), QStringLiteral("Vegan"));
    EXPECT_EQ(columns[1].toMap().value("value"), QStringLiteral("No"));
    EXPECT_TRUE(columns[0].toMap().value("divider").toBool());
    EXPECT_TRUE(columns[1].toMap().value("divider").toBool());
    // vegTranslation turns "unknown" into "Maybe" and "yes" into "Yes".
    EXPECT_EQ(ProductAllergenState::vegTranslation(QStringLiteral("unknown")), QStringLiteral("Maybe"));
    EXPECT_EQ(ProductAllergenState::vegTranslation(QStringLiteral("yes")), QStringLiteral("Yes"));
    // A food view with no allergen fields yields nothing, and so does any e-commerce view.
    EXPECT_FALSE(ProductAllergenState::from(food({})));
    EXPECT_FALSE(ProductAllergenState::from(offer({})));
    // An empty text keeps the row but leaves its column out.
    EXPECT_TRUE(ProductAllergenState::from(food({.vegetarian = QString()}))->columns().isEmpty());

    // The cosmetic section shows the ingredients as given and the period as "<n> Months".
    const ViewBarcodeCosmeticProduct cosmetic(header(), barcodeContent(), {},
                                              {.ingredients = QStringLiteral("Aqua"), .periodAfterOpening = 12});
    const auto section = ProductSectionContents::cosmetic(cosmetic);
    EXPECT_EQ(section.value("ingredients"), QStringLiteral("Aqua"));
    EXPECT_EQ(section.value("period"), QStringLiteral("12 Months"));
    // Both qint64 extremes print as plain numbers, with no clamping or overflow.
    for (const qint64 months : {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()}) {
        const ViewBarcodeCosmeticProduct extreme(header(), barcodeContent(), {},
                                                 {.ingredients = QStringLiteral("Aqua"), .periodAfterOpening = months});
        EXPECT_EQ(ProductSectionContents::cosmetic(extreme).value("period"), QString::number(months) + " Months");
    }
}

// The backend's texts are outside text: a control that reorders what follows shows as its code
// point, so "$0.00" never reads "00.0$" and a name never hides its end.
TEST_F(ProductSectionsTest, BidiControlsInProductTextsShowAsCodePoints) {
    // U+202E is a bidi control, and the test expects every product text to show it as the literal
    // text held in shown.
    const QString override(QChar(0x202E));
    const QString shown = QStringLiteral("<U+202E>");
    const auto offerView = offer({.price = 0,
                                  .currencySymbol = override + "$",
                                  .secondHandPrice = 1,
                                  .secondHandCurrencySymbol = "$" + override,
                                  .sellers = std::vector<ViewSeller>{{"Shop" + override + "A", 2, override + "€"}},
                                  .countryField = ViewBarcodeField{"Country", "U" + override + "S", false},
                                  .description = QStringList{"Line" + override + "one", "two"}},
                                 {.productName = "Mug" + override + "fdp.exe", .brand = override + "Cups"});
    const auto section = ProductSectionContents::ecommerce(offerView, enUS);
    const auto prices = section.value("prices").toList();
    ASSERT_EQ(prices.size(), 2);
    EXPECT_EQ(prices[0].toMap().value("price"), shown + "$0.00");
    EXPECT_EQ(prices[1].toMap().value("price"), "$" + shown + "1.00");
    EXPECT_EQ(first(section.value("sellers")).value("name"), "Shop" + shown + "A");
    EXPECT_EQ(first(section.value("sellers")).value("price"), shown + "€2.00");
    // Description lines are joined with a newline after the control is replaced.
    EXPECT_EQ(section.value("description"), "Line" + shown + "one\ntwo");
    const auto header = ProductHeaderState::from(offerView).toVariant();
    EXPECT_EQ(header.value("name"), "Mug" + shown + "fdp.exe");
    EXPECT_EQ(header.value("topText"), "U" + shown + "S");
    EXPECT_EQ(header.value("bottomText"), shown + "Cups");

    const auto foodView = food({.ingredientsMarkup = "Oats, <span>mi" + override + "lk</span>",
                                .allergens = "Milk" + override + "Nuts"});
    // The replacement text is then escaped with the rest of the markup, so its angle brackets read
    // &lt; and &gt; while the span still becomes bold.
    EXPECT_EQ(ProductSectionContents::food(foodView, enUS).value("ingredients"),
              QStringLiteral("Oats, <b>mi&lt;U+202E&gt;lk</b>"));
    EXPECT_EQ(ProductAllergenState::from(foodView)->columns().value(0).toMap().value("value"),
              "Milk" + shown + "Nuts");
}

// For food, the score asset comes from the uppercased nutri-score grade, without the "qrc:/"
// prefix used by the scores list; the brand is the top line and no icon is set.
TEST_F(ProductSectionsTest, HeaderLinesPerKind) {
    const auto lowerB = ProductHeaderState::from(
        food({.nutriScore = QStringLiteral("b")}, {.productName = QStringLiteral("Muesli"), .brand = QStringLiteral("Acme")}));
    EXPECT_EQ(lowerB.scoreImageAsset, QStringLiteral("assets/images/nutriScoreB.png"));
    EXPECT_EQ(lowerB.topText, QStringLiteral("Acme"));
    EXPECT_EQ(lowerB.name, QStringLiteral("Muesli"));
    EXPECT_TRUE(lowerB.icon.isEmpty());

    const ViewBarcodeUncategorizedProduct other(
        header(), barcodeContent(), {},
        {.categoryField = ViewBarcodeField{"Category Name", "Office", false},
         .countryField = ViewBarcodeField{"Product Country", "Germany", false}});
    // Uncategorized products show category over country, fall back to the barcode number as name
    // and carry an icon.
    const auto uncategorized = ProductHeaderState::from(other);
    EXPECT_EQ(uncategorized.topText, QStringLiteral("Office"));
    EXPECT_EQ(uncategorized.bottomText, QStringLiteral("Germany"));
    EXPECT_EQ(uncategorized.name, QStringLiteral("4006381333931"));
    EXPECT_FALSE(uncategorized.icon.isEmpty());

    const auto marketplace = ProductHeaderState::from(
        offer({.rating = 4.5, .countryField = ViewBarcodeField{"Country", "US", false}},
              {.images = {"https://img.example/1.jpg"}, .productName = QStringLiteral("Mug"), .brand = QStringLiteral("Cups")}));
    // E-commerce shows country over brand, and toVariant adds the rating text formatted as in the
    // star tests.
    EXPECT_TRUE(marketplace.isEcommerce);
    EXPECT_EQ(marketplace.topText, QStringLiteral("US"));
    EXPECT_EQ(marketplace.bottomText, QStringLiteral("Cups"));
    EXPECT_EQ(marketplace.toVariant().value("rating"), QStringLiteral("4.5"));

    const ViewBarcode plain(header(), barcodeContent(false));
    // A barcode with no retrieved product is marked as no product, with "Unknown" on top and the
    // barcode number as name.
    const auto unknown = ProductHeaderState::from(plain);
    EXPECT_FALSE(unknown.isProduct);
    EXPECT_EQ(unknown.topText, QStringLiteral("Unknown"));
    EXPECT_EQ(unknown.name, QStringLiteral("4006381333931"));
}

TEST_F(ProductSectionsTest, TheViewEventMapOfEachKind) {
    // Joins the event parameters as key=value pairs in the order parameters returns them, so the
    // tests also check key order.
    const auto event = [](const ViewBarcode& view) {
        QStringList values;
        for (const auto& [key, value] : ProductViewEvent::parameters(view))
            values << key + "=" + value.toText();
        return values.join(',');
    };
    // Every kind without scores or nutrients ends with these values: missing scores read
    // "not_shown" and nutrient information "no".
    const QString tail = ",nutriscore_value=not_shown,nova_value=not_shown,ecoscore_value=not_shown,show_nutrient_information=no";
    EXPECT_EQ(event(ViewBarcode(header(), barcodeContent(false))), "code_type=ean13,api_type=Empty,show_ingredients=no" + tail);
    EXPECT_EQ(event(offer({})), "code_type=ean13,api_type=Ecommerce,show_ingredients=no" + tail);
    EXPECT_EQ(event(ViewBarcodeUncategorizedProduct(header(), barcodeContent(), {}, {})),
              "code_type=ean13,api_type=Uncategorized,show_ingredients=no" + tail);
    // A cosmetic product with ingredients reports show_ingredients=yes.
    EXPECT_EQ(event(ViewBarcodeCosmeticProduct(header(), barcodeContent(), {}, {.ingredients = QStringLiteral("Aqua")})),
              "code_type=ean13,api_type=Cosmetics,show_ingredients=yes" + tail);
    // Score values are passed as given ("b", "A"), and a nutrient with an unknown level still sets
    // show_nutrient_information=yes.
    EXPECT_EQ(event(food({.nutriScore = QStringLiteral("b"), .novaGroup = 4, .ecoScore = QStringLiteral("A"),
                          .sugars = ViewNutrientData{NutrientLevel::unknown, 1},
                          .ingredientsMarkup = QStringLiteral("<span>milk</span>")})),
              "code_type=ean13,api_type=Food,show_ingredients=no,nutriscore_value=b,nova_value=4,ecoscore_value=A,"
              "show_nutrient_information=yes");
}

}  // namespace

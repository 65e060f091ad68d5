/*
 * Checks how the view factory from the service locator turns barcode records into view objects.
 * Records are a plain barcode with an optional marketplace link, or a barcode carrying a product
 * mapped from JSON by the classic or the marketplace mapping. `productView` casts the factory's
 * result to the expected view type, so a wrong type shows up as null. Tests cover plain barcodes,
 * uncategorized, food and cosmetic products, marketplace offers with their number limits and
 * links, and the product factory's refusal of a barcode without a product.
 */
#include "core/storage/json_values.h"
#include "domain/codes/barcode.h"
#include "domain/products/e_commerce_product.h"
#include "infrastructure/products/amazon_product_mapping.h"
#include "infrastructure/products/classic_product_mapping.h"
#include "ui/codes/tivora_icons.h"
#include "ui/products/view_barcode_cosmetic_product.h"
#include "ui/products/view_barcode_e_commerce_product.h"
#include "ui/products/view_barcode_food_product.h"
#include "ui/products/view_barcode_uncategorized_product.h"
#include "ui/products/view_product_factory.h"
#include "../codes/view_records_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

using test::ViewRecordsTest;

// Passed to the mappings as the lookup time; product views take it as their creation date instead
// of the barcode's.
const DateTime lookupTime = DateTime::local(2026, 3, 1, 10, 30);

// Every record shares one id, EAN-13 number, creation date and favourite flag, and has no product;
// only the link and the retrieved flag vary.
std::shared_ptr<const Barcode> barcode(std::optional<QString> marketPlaceUrl = std::nullopt,
                                       bool isProductRetrieved = false) {
    return std::make_shared<Barcode>(
        CodeObjectCommon{.id = Uuid(QStringLiteral("7f0d5c8e-1a2b-11ef-8000-0242ac120002")),
                         .encodingType = EncodingType::barcode,
                         .creationDate = DateTime::local(2026, 2, 1),
                         .isFavorite = true},
        BarcodeType::ean13, QStringLiteral("4006381333931"), isProductRetrieved, nullptr, std::move(marketPlaceUrl));
}

// Parses the JSON text and converts its top-level object to a ValueMap; text that is not an object
// gives an empty map.
ValueMap json(const char* text) {
    return valueFromJson(QJsonDocument::fromJson(QByteArray(text)).object()).toMap();
}

// A copy of the base barcode with a marketplace link, the product attached and the retrieved flag
// set.
std::shared_ptr<const Barcode> withProduct(std::shared_ptr<const Product> product) {
    return barcode(QStringLiteral("www.amazon.es/dp/B01?tag=x"))->copyWith(
        {.product = std::move(product), .isProductRetrieved = true});
}

std::shared_ptr<const Barcode> classic(const char* answer) {
    return withProduct(mapClassicProduct(json(answer), barcode(), lookupTime).product);
}

std::shared_ptr<const Barcode> marketplace(const char* answer) {
    return withProduct(mapAmazonProduct(json(answer), barcode(), lookupTime).product);
}

// dynamic_pointer_cast gives null when the factory built another view type, and the callers'
// ASSERT_TRUE catches that.
template <class View>
std::shared_ptr<const View> productView(const std::shared_ptr<const Barcode>& record) {
    return std::dynamic_pointer_cast<const View>(
        ServiceLocator::instance().get<ViewCodeObjectFactory>()->execute(record, CodeObjectDataSource::memory));
}

TEST_F(ViewRecordsTest, ABarcodeWithoutProductShowsItsNumber) {
    const auto plain = productView<ViewBarcode>(barcode(std::nullopt, false));
    ASSERT_TRUE(plain);
    // typeid checks the exact type, so a product view that derives from ViewBarcode would fail
    // here.
    EXPECT_EQ(typeid(*plain), typeid(ViewBarcode));
    EXPECT_EQ(plain->title(), QStringLiteral("EAN-13"));
    EXPECT_EQ(plain->subtitle(), QStringLiteral("4006381333931"));
    EXPECT_EQ(plain->icon(), TivoraIcons::barcode);
    EXPECT_EQ(plain->creationDate(), DateTime::local(2026, 2, 1));
    EXPECT_EQ(plain->dataSource(), CodeObjectDataSource::memory);
    EXPECT_TRUE(plain->isFavorite());
    EXPECT_EQ(plain->barcodeNumberField(),
              (ViewBarcodeField{QStringLiteral("Barcode number"), QStringLiteral("4006381333931"), true}));
    EXPECT_FALSE(plain->isProductRetrieved());
    // A lookup that found nothing: retrieved, still no product view.
    const auto notFound = productView<ViewBarcode>(barcode(std::nullopt, true));
    EXPECT_EQ(typeid(*notFound), typeid(ViewBarcode));
    EXPECT_TRUE(notFound->isProductRetrieved());
}

// Identity, subtitle and date come from the product, while title and icon stay those of the EAN-13
// barcode.
TEST_F(ViewRecordsTest, ProductViewsTakeTheProductsIdentityDigitsAndDate) {
    const auto record = classic(R"({"ean": "4006381333931", "fromApi": "EAN", "eanSearchInformation": {},
                                   "name": "Pencil", "brand": "Staedtler"})");
    const auto view = productView<ViewBarcodeUncategorizedProduct>(record);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->id(), record->product()->id());
    EXPECT_EQ(view->subtitle(), record->product()->code());
    EXPECT_EQ(view->creationDate(), lookupTime);
    EXPECT_TRUE(view->isProductRetrieved());
    EXPECT_TRUE(view->isFavorite());
    EXPECT_EQ(view->title(), QStringLiteral("EAN-13"));
    EXPECT_EQ(view->icon(), TivoraIcons::barcode);
    EXPECT_EQ(view->productName(), QStringLiteral("Pencil"));
    EXPECT_EQ(view->brand(), QStringLiteral("Staedtler"));
    EXPECT_TRUE(view->images().isEmpty());
    EXPECT_EQ(view->barcodeNumberField().value, QStringLiteral("4006381333931"));
    // Without category name and country both rows are absent.
    EXPECT_FALSE(view->categoryField());
    EXPECT_FALSE(view->countryField());

    // The category name and issuing country each become their own row.
    const auto described = productView<ViewBarcodeUncategorizedProduct>(
        classic(R"({"ean": "4006381333931", "fromApi": "EAN", "eanSearchInformation": {},
                   "categoryName": "Office", "issuingCountry": "Germany"})"));
    EXPECT_EQ(described->categoryField(), (ViewBarcodeField{"Category Name", "Office", false}));
    EXPECT_EQ(described->countryField(), (ViewBarcodeField{"Product Country", "Germany", false}));
}

TEST_F(ViewRecordsTest, FoodAndCosmeticProductsCarryTheirDetails) {
    // Each nutrient entry is a [level, amount] pair; the integer 2 for sugars comes out as 2.0,
    // and nutrients not sent stay absent.
    const auto food = productView<ViewBarcodeFoodProduct>(classic(R"({"ean": "1", "fromApi": "OpenFood",
        "openFoodFactsInformation": {"novaGroup": 4, "nutriScore": "d", "ecoScore": "b", "ingredientList": "milk",
        "ingredientListWithAllergens": "<b>milk</b>", "allergenList": "milk", "veganInfo": "no",
        "vegetarianInfo": "yes", "nutrientInformation": {"fat": ["high", 31.5], "sugars": ["low", 2]}}})"));
    ASSERT_TRUE(food);
    const auto& details = food->details();
    EXPECT_EQ(details.nutriScore, QStringLiteral("d"));
    EXPECT_EQ(details.novaGroup, 4);
    EXPECT_EQ(details.ecoScore, QStringLiteral("b"));
    EXPECT_EQ(details.fat, (ViewNutrientData{NutrientLevel::high, 31.5}));
    EXPECT_EQ(details.sugars, (ViewNutrientData{NutrientLevel::low, 2.0}));
    EXPECT_FALSE(details.salt);
    EXPECT_FALSE(details.saturatedFat);
    EXPECT_EQ(details.ingredients, QStringLiteral("milk"));
    EXPECT_EQ(details.ingredientsMarkup, QStringLiteral("<b>milk</b>"));
    EXPECT_EQ(details.allergens, QStringLiteral("milk"));
    EXPECT_EQ(details.vegan, QStringLiteral("no"));
    EXPECT_EQ(details.vegetarian, QStringLiteral("yes"));

    // paoInMonths becomes periodAfterOpening; allergens were not sent and stay absent.
    const auto cosmetic = productView<ViewBarcodeCosmeticProduct>(classic(R"({"ean": "1", "fromApi": "OpenBeauty",
        "openBeautyFactsInformation": {"ingredientList": "aqua", "paoInMonths": 12, "veganInfo": "yes"}})"));
    ASSERT_TRUE(cosmetic);
    EXPECT_EQ(cosmetic->details().ingredients, QStringLiteral("aqua"));
    EXPECT_EQ(cosmetic->details().periodAfterOpening, 12);
    EXPECT_EQ(cosmetic->details().vegan, QStringLiteral("yes"));
    EXPECT_FALSE(cosmetic->details().allergens);
}

// A 0.4 discount rounds up to 1, and only the first three of the five sellers, A to C, are kept in
// order.
TEST_F(ViewRecordsTest, AMarketplaceOfferShowsThreeSellersAndTheDiscountRoundedUp) {
    const auto offer = productView<ViewBarcodeECommerceProduct>(marketplace(R"({"ean": "1", "name": "Lamp",
        "country": "ES", "rating": 4.5, "mainPrice": 19.99, "mainPriceOriginal": 24.99, "mainPriceDiscount": 0.4,
        "mainPriceSymbol": "€", "secondaryPrice": 15, "secondarySymbol": "$",
        "images": [{"url": "https://img/1.jpg", "variant": "MAIN"}, {"url": "https://img/2.jpg"}],
        "description": ["Bright", "Small"],
        "moreSellersNew": [{"name": "A", "price": 1, "symbol": "€"}, {"name": "B", "price": 2, "symbol": "€"},
                           {"name": "C", "price": 3, "symbol": "€"}, {"name": "D", "price": 4, "symbol": "€"},
                           {"name": "E", "price": 5, "symbol": "€"}]})"));
    ASSERT_TRUE(offer);
    const auto& details = offer->details();
    EXPECT_EQ(offer->images(), (QStringList{"https://img/1.jpg", "https://img/2.jpg"}));
    EXPECT_EQ(details.price, 19.99);
    EXPECT_EQ(details.listPrice, 24.99);
    EXPECT_EQ(details.currencySymbol, QString::fromUtf8("€"));
    EXPECT_EQ(details.discount, 1);
    EXPECT_EQ(details.secondHandPrice, 15.0);
    EXPECT_EQ(details.secondHandCurrencySymbol, QStringLiteral("$"));
    ASSERT_TRUE(details.sellers);
    EXPECT_EQ(*details.sellers, (std::vector<ViewSeller>{{"A", 1, QString::fromUtf8("€")},
                                                         {"B", 2, QString::fromUtf8("€")},
                                                         {"C", 3, QString::fromUtf8("€")}}));
    EXPECT_EQ(details.rating, 4.5);
    EXPECT_EQ(details.countryField, (ViewBarcodeField{"Country", "ES", false}));
    EXPECT_EQ(details.description, (QStringList{"Bright", "Small"}));

    // 12.1 gives 13, 12.0 stays; no discount and no seller list stay absent.
    for (const auto& [discount, shown] : {std::pair{12.1, 13}, std::pair{12.0, 12}}) {
        const auto product = std::make_shared<ECommerceProduct>(
            ProductCommon{.id = Uuid::generate(), .code = QStringLiteral("1")},
            ECommerceProductDetails{.mainPriceDiscount = discount});
        EXPECT_EQ(productView<ViewBarcodeECommerceProduct>(withProduct(product))->details().discount, shown);
    }
    // A product built with only its common fields has no discount, no seller list and no country
    // row.
    const auto bare = productView<ViewBarcodeECommerceProduct>(withProduct(
        std::make_shared<ECommerceProduct>(ProductCommon{.id = Uuid::generate(), .code = QStringLiteral("1")})));
    EXPECT_FALSE(bare->details().discount);
    EXPECT_FALSE(bare->details().sellers);
    EXPECT_FALSE(bare->details().countryField);
}

// A discount rounds up within the whole numbers; a rating or discount that is no number at all
// (as a damaged store may give back) is absent.
TEST_F(ViewRecordsTest, AnOffersOutsideNumbersStayWithinRange) {
    // Finite values clamp the discount to qint64: 1e308 and 2^63 (one past the maximum) give the
    // maximum, -1e308 gives the minimum, and -2^63 is the minimum itself. 9.2e18 fits and is kept
    // exactly. The rating is passed on unchanged, while NaN and both infinities leave both absent.
    constexpr double infinity = std::numeric_limits<double>::infinity();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    const struct {
        double sent;
        std::optional<qint64> discount;
        std::optional<double> rating;
    } cases[] = {
        {1e308, highest, 1e308},
        {-1e308, lowest, -1e308},
        {0x1p63, highest, 0x1p63},
        {-0x1p63, lowest, -0x1p63},
        {9.2e18, 9'200'000'000'000'000'000, 9.2e18},
        {std::nan(""), std::nullopt, std::nullopt},
        {infinity, std::nullopt, std::nullopt},
        {-infinity, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto product = std::make_shared<ECommerceProduct>(
            ProductCommon{.id = Uuid::generate(), .code = QStringLiteral("1")},
            ECommerceProductDetails{.rating = c.sent, .mainPriceDiscount = c.sent});
        const auto offer = productView<ViewBarcodeECommerceProduct>(withProduct(product));
        EXPECT_EQ(offer->details().discount, c.discount) << c.sent;
        EXPECT_EQ(offer->details().rating, c.rating) << c.sent;
    }
}

TEST_F(ViewRecordsTest, MarketplaceLinksForTheWebAndTheShoppingApp) {
    const struct {
        std::optional<QString> link;
        std::optional<QString> productUrl;
        std::optional<QString> mobileProductUrl;
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt},
        {QStringLiteral("www.amazon.es/dp/B01"), QStringLiteral("https://www.amazon.es/dp/B01"),
         QStringLiteral("com.amazon.mobile.shopping://www.amazon.es/dp/B01")},
        {QStringLiteral("http://www.amazon.es/dp/B01?tag=x#top"), QStringLiteral("http://www.amazon.es/dp/B01?tag=x#top"),
         QStringLiteral("com.amazon.mobile.shopping://www.amazon.es/dp/B01?tag=x")},
        {QStringLiteral("https://user@www.amazon.de:8443/dp/B02"), QStringLiteral("https://user@www.amazon.de:8443/dp/B02"),
         QStringLiteral("com.amazon.mobile.shopping://www.amazon.de/dp/B02")},
        {QStringLiteral("http://[::1"), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto view = productView<ViewBarcode>(barcode(c.link));
        const auto text = [](const std::optional<QUrl>& url) {
            // Compared in fully encoded form, so percent-encoding in the expected strings must
            // match exactly.
            return url ? std::optional<QString>(url->toString(QUrl::FullyEncoded)) : std::nullopt;
        };
        EXPECT_EQ(text(view->productUrl()), c.productUrl) << c.link.value_or("absent").toStdString();
        EXPECT_EQ(text(view->mobileProductUrl()), c.mobileProductUrl) << c.link.value_or("absent").toStdString();
    }
}

TEST_F(ViewRecordsTest, TheProductFactoryRefusesABarcodeWithoutProduct) {
    try {
        // The product factory throws invalid_argument with a fixed message instead of falling back
        // to a plain barcode view.
        ServiceLocator::instance().get<ViewProductFactory>()->execute(barcode(), CodeObjectDataSource::scanned);
        FAIL() << "no failure";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Barcode has no product");
    }
}

}  // namespace

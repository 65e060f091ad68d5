/*
 * Checks how each product variant turns its own fields into a value map and back. Every variant
 * must round-trip with all optionals set or all absent, and must write every field in a fixed
 * order with absent ones as null. Out-of-range scores must read as absent, and values of the wrong
 * type must be rejected. Equality depends on the variant, the shared fields, the variant fields
 * and the dates. Products are rebuilt from the shared ProductCommon plus the variant's map, so the
 * field maps carry only variant fields.
 */
#include "domain/codes/malformed_map_exception.h"
#include "domain/products/cosmetic_product.h"
#include "domain/products/e_commerce_product.h"
#include "domain/products/food_product.h"
#include "domain/products/malformed_nutrient_level_map_exception.h"
#include "domain/products/uncategorized_product.h"
#include "fakes/fake_clock.h"

#include <gtest/gtest.h>

namespace {

using ReadProduct = std::shared_ptr<const Product> (*)(const ProductCommon&, const ValueMap&);

// A fixed shared part used for every product. Giving both dates keeps construction from filling
// them from the clock, which the last test relies on.
ProductCommon common() {
    return ProductCommon{.id = Uuid(QStringLiteral("00000000-0000-1000-8000-000000000007")),
                         .code = QStringLiteral("3017620422003"),
                         .productName = QStringLiteral("Hazelnut spread"),
                         .categoryId = QStringLiteral("spreads"),
                         .brand = QStringLiteral("Brand"),
                         .creationDate = DateTime::local(2025, 3, 1, 9),
                         .lastUpdateDate = DateTime::utc(2025, 3, 2, 9)};
}

// Saturated fat is left out, so round-trips cover an absent nutrient.
NutrientInformation someNutrients() {
    return NutrientInformation{.fat = NutrientData(NutrientLevel::high, 30.9),
                               .salt = NutrientData(NutrientLevel::low, 0.107),
                               .sugars = NutrientData(NutrientLevel::unknown, 56.3)};
}

std::shared_ptr<const FoodProduct> fullFood() {
    return std::make_shared<FoodProduct>(
        common(), FoodProductDetails{.ingredientsList = QStringLiteral("sugar, palm oil, hazelnuts"),
                                     .ingredientListWithAllergens = QStringLiteral("sugar, palm oil, <b>hazelnuts</b>"),
                                     .allergenList = QStringLiteral("en:nuts, en:milk"),
                                     .nutriScore = QStringLiteral("E"),
                                     .novaGroup = 4,
                                     .ecoScore = QStringLiteral("D"),
                                     .nutrientInformation = someNutrients(),
                                     .veganInfo = QStringLiteral("no"),
                                     .vegetarianInfo = QStringLiteral("maybe")});
}

std::shared_ptr<const CosmeticProduct> fullCosmetic() {
    return std::make_shared<CosmeticProduct>(
        common(), CosmeticProductDetails{.ingredientsList = QStringLiteral("aqua, glycerin"),
                                         .ingredientListWithAllergens = QStringLiteral("aqua, <b>limonene</b>"),
                                         .allergenList = QStringLiteral("limonene"),
                                         .veganInfo = QStringLiteral("yes"),
                                         .vegetarianInfo = QStringLiteral("yes"),
                                         .periodAfterOpeningMonths = 12});
}

// Covers an image without a variant, two sellers with different symbols, and a two-line
// description.
std::shared_ptr<const ECommerceProduct> fullECommerce() {
    return std::make_shared<ECommerceProduct>(
        common(), ECommerceProductDetails{
                      .imageVariants = std::vector{ImageVariant(QStringLiteral("https://img.example/1.jpg"),
                                                                QStringLiteral("MAIN")),
                                                   ImageVariant(QStringLiteral("https://img.example/2.jpg"))},
                      .rating = 4.5,
                      .mainPrice = 3.99,
                      .mainPriceOriginal = 4.49,
                      .mainPriceDiscount = 0.5,
                      .mainPriceCurrency = QStringLiteral("EUR"),
                      .secondaryPrice = 3.5,
                      .secondaryPriceCurrency = QStringLiteral("USD"),
                      .moreSellersNew = std::vector{MoreSellersNew(QStringLiteral("Shop A"), 4.1, QStringLiteral("€")),
                                                    MoreSellersNew(QStringLiteral("Shop B"), 4.25, QStringLiteral("$"))},
                      .description = QStringList{QStringLiteral("Spread."), QStringLiteral("400 g jar.")}});
}

// The captureless lambda converts to a plain function pointer, which gives each variant's
// fromFields one signature returning the base type.
template <class P>
ReadProduct reader() {
    return [](const ProductCommon& c, const ValueMap& fields) -> std::shared_ptr<const Product> {
        return P::fromFields(c, fields);
    };
}

// Each product is written with serializeFields and read back with the same common part. The copy
// must compare equal, hash equal and report the same type. Empty lists get a case of their own
// because they must not read back as absent.
TEST(ProductFieldsTest, EveryVariantRoundTripsFullAndWithEveryOptionalValueAbsent) {
    const struct {
        const char* name;
        std::shared_ptr<const Product> product;
        ReadProduct read;
    } products[] = {
        {"full food", fullFood(), reader<FoodProduct>()},
        {"empty food", std::make_shared<FoodProduct>(common()), reader<FoodProduct>()},
        {"full cosmetic", fullCosmetic(), reader<CosmeticProduct>()},
        {"empty cosmetic", std::make_shared<CosmeticProduct>(common()), reader<CosmeticProduct>()},
        {"full marketplace", fullECommerce(), reader<ECommerceProduct>()},
        {"empty marketplace", std::make_shared<ECommerceProduct>(common()), reader<ECommerceProduct>()},
        {"marketplace with empty lists",
         std::make_shared<ECommerceProduct>(common(), ECommerceProductDetails{.imageVariants = std::vector<ImageVariant>{},
                                                                              .moreSellersNew = std::vector<MoreSellersNew>{},
                                                                              .description = QStringList{}}),
         reader<ECommerceProduct>()},
        {"uncategorised", std::make_shared<UncategorizedProduct>(common()), reader<UncategorizedProduct>()},
    };
    for (const auto& [name, product, read] : products) {
        const auto rebuilt = read(common(), product->serializeFields());
        EXPECT_TRUE(*rebuilt == *product) << name;
        EXPECT_EQ(rebuilt->hash(), product->hash()) << name;
        EXPECT_EQ(rebuilt->productType(), product->productType()) << name;
    }

    // Empty lists read as present but empty, an omitted list reads as absent, and an empty
    // description reads as an empty QStringList.
    const auto emptyLists = ECommerceProduct::fromFields(
        common(), {{QStringLiteral("imageVariants"), ValueList{}}, {QStringLiteral("description"), ValueList{}}});
    ASSERT_TRUE(emptyLists->imageVariants().has_value());
    EXPECT_TRUE(emptyLists->imageVariants()->empty());
    EXPECT_FALSE(emptyLists->moreSellersNew().has_value());
    EXPECT_EQ(emptyLists->description(), QStringList());
}

TEST(ProductFieldsTest, FieldMapsHoldEveryOwnFieldInOrderWithAbsentOnesAsNull) {
    // A default food product still writes all nine keys.
    const ValueMap food = FoodProduct(common()).serializeFields();
    // Keys follow field order, not alphabetical order: ingredientsList comes before
    // ingredientListWithAllergens.
    EXPECT_EQ(food.keys(), (QStringList{"ingredientsList", "ingredientListWithAllergens", "allergenList", "nutriScore",
                                        "novaGroup", "ecoScore", "nutrientInformation", "veganInfo", "vegetarianInfo"}));
    EXPECT_TRUE(food.value("nutriScore").isNull());
    // Even a food product without nutrients writes a map of the four parts.
    EXPECT_EQ(food.value("nutrientInformation").toMap().size(), 4);

    EXPECT_EQ(CosmeticProduct(common()).serializeFields().keys(),
              (QStringList{"ingredientsList", "ingredientListWithAllergens", "allergenList", "veganInfo",
                           "vegetarianInfo", "periodAfterOpeningMonths"}));

    const ValueMap marketplace = ECommerceProduct(common()).serializeFields();
    EXPECT_EQ(marketplace.keys(),
              (QStringList{"imageVariants", "rating", "mainPrice", "mainPriceOriginal", "mainPriceDiscount",
                           "mainPriceCurrency", "secondaryPrice", "secondaryPriceCurrency", "moreSellersNew",
                           "description"}));
    // A default marketplace product writes only nulls.
    for (const auto& [key, value] : marketplace)
        EXPECT_TRUE(value.isNull()) << key.toStdString();

    const ValueMap full = fullECommerce()->serializeFields();
    // An image without a variant writes variant as null rather than dropping the key.
    EXPECT_EQ(full.value("imageVariants").toList().at(1),
              Value(ValueMap{{"url", "https://img.example/2.jpg"}, {"variant", Value()}}));
    EXPECT_EQ(full.value("moreSellersNew").toList().at(0),
              Value(ValueMap{{"sellerName", "Shop A"}, {"price", 4.1}, {"symbol", "€"}}));
    // The rating stays a double, which reading requires.
    EXPECT_TRUE(full.value("rating").isDouble());

    // The uncategorised variant writes nothing and ignores any fields it is given.
    EXPECT_TRUE(UncategorizedProduct(common()).serializeFields().isEmpty());
    EXPECT_TRUE(*UncategorizedProduct::fromFields(common(), full) == UncategorizedProduct(common()));
}

TEST(ProductFieldsTest, FoodScoresAndNovaGroupOutsideTheirRangesReadAsAbsent) {
    // nutrientInformation is added because reading food without it throws.
    const auto readFood = [](const char* key, Value value) {
        return FoodProduct::fromFields(common(), {{QString::fromLatin1(key), std::move(value)},
                                                  {"nutrientInformation", ValueMap{}}});
    };
    // Scores are single letters A to E in either case and come back upper case. F, an empty or
    // two-letter text, a leading space and null all read as absent.
    const struct {
        Value given;
        std::optional<QString> kept;
    } scores[] = {
        {"b", QStringLiteral("B")}, {"E", QStringLiteral("E")}, {"a", QStringLiteral("A")}, {"F", std::nullopt},
        {"", std::nullopt},         {"bb", std::nullopt},       {" b", std::nullopt},       {Value(), std::nullopt},
    };
    for (const auto& [given, kept] : scores) {
        EXPECT_EQ(readFood("nutriScore", given)->nutriScore(), kept) << given.describe().toStdString();
        EXPECT_EQ(readFood("ecoScore", given)->ecoScore(), kept) << given.describe().toStdString();
    }
    // A missing score key reads as absent too.
    EXPECT_FALSE(FoodProduct::fromFields(common(), {{"nutrientInformation", ValueMap{}}})->nutriScore().has_value());

    // Nova groups 1 to 4 are kept; 0, 5 and -1 read as absent.
    const struct {
        qint64 given;
        std::optional<qint64> kept;
    } groups[] = {{0, std::nullopt}, {1, 1}, {4, 4}, {5, std::nullopt}, {-1, std::nullopt}};
    for (const auto& [given, kept] : groups)
        EXPECT_EQ(readFood("novaGroup", given)->novaGroup(), kept) << given;
}

TEST(ProductFieldsTest, MalformedFieldMapsAreRejected) {
    // Builds food fields whose nova group defaults to null, so only the nutrients vary.
    const auto food = [](ValueMap nutrients, Value novaGroup = Value()) {
        return ValueMap{{"novaGroup", std::move(novaGroup)}, {"nutrientInformation", std::move(nutrients)}};
    };
    // Whole-number fields reject a decimal such as 3.0 or 12.0, and decimal fields reject a whole
    // number such as 4. Nested images, sellers and descriptions are checked element by element.
    const struct {
        const char* name;
        ReadProduct read;
        ValueMap fields;
    } malformed[] = {
        {"food without nutrients", reader<FoodProduct>(), {{"nutriScore", "A"}}},
        {"food with nutrients as a list", reader<FoodProduct>(), {{"nutrientInformation", ValueList{}}}},
        {"decimal nova group", reader<FoodProduct>(), food({}, 3.0)},
        {"score as number", reader<FoodProduct>(), {{"nutriScore", 1}, {"nutrientInformation", ValueMap{}}}},
        {"decimal period after opening", reader<CosmeticProduct>(), {{"periodAfterOpeningMonths", 12.0}}},
        {"ingredients as a list", reader<CosmeticProduct>(), {{"ingredientsList", ValueList{Value("aqua")}}}},
        {"whole-number rating", reader<ECommerceProduct>(), {{"rating", 4}}},
        {"whole-number price", reader<ECommerceProduct>(), {{"mainPrice", 4}}},
        {"price as text", reader<ECommerceProduct>(), {{"secondaryPrice", "3.50"}}},
        {"image that is no map", reader<ECommerceProduct>(), {{"imageVariants", ValueList{Value("https://i")}}}},
        {"image without url", reader<ECommerceProduct>(), {{"imageVariants", ValueList{ValueMap{{"variant", "MAIN"}}}}}},
        {"images as a map", reader<ECommerceProduct>(), {{"imageVariants", ValueMap{{"url", "https://i"}}}}},
        {"seller with whole-number price",
         reader<ECommerceProduct>(),
         {{"moreSellersNew", ValueList{ValueMap{{"sellerName", "A"}, {"price", 4}, {"symbol", "$"}}}}}},
        {"seller without symbol",
         reader<ECommerceProduct>(),
         {{"moreSellersNew", ValueList{ValueMap{{"sellerName", "A"}, {"price", 4.0}}}}}},
        {"description with a number", reader<ECommerceProduct>(), {{"description", ValueList{Value("a"), Value(1)}}}},
    };
    for (const auto& c : malformed)
        EXPECT_THROW(c.read(common(), c.fields), MalformedMapException) << c.name;

    const ValueMap wholeNumberNutrient{{"nutrientLevel", "low"}, {"value", 3}};
    // A malformed nutrient inside food surfaces as MalformedNutrientLevelMapException.
    EXPECT_THROW(FoodProduct::fromFields(common(), food({{"fat", wholeNumberNutrient}})),
                 MalformedNutrientLevelMapException);
}

TEST(ProductFieldsTest, EqualityNeedsTheSameVariantAndTheSameFields) {
    // Products with the same shared part but different variants are unequal.
    EXPECT_FALSE(FoodProduct(common()) == CosmeticProduct(common()));
    EXPECT_TRUE(FoodProduct(common()) == FoodProduct(common()));

    auto otherNutrients = someNutrients();
    otherNutrients.salt = NutrientData(NutrientLevel::medium, 0.107);
    // The rebuilt food differs in its salt level and in every field it leaves out.
    EXPECT_FALSE(*fullFood() == FoodProduct(common(), FoodProductDetails{.ingredientsList = fullFood()->ingredientsList(),
                                                                         .nutrientInformation = otherNutrients}));
    auto renamed = common();
    renamed.brand = QStringLiteral("Other");
    // Shared fields count, so changing only the brand breaks equality.
    EXPECT_FALSE(UncategorizedProduct(common()) == UncategorizedProduct(renamed));

    // Missing dates are filled from the clock at construction, so the clock is frozen to predict
    // them.
    test::ScopedFakeClock clock(DateTime::local(2026, 2, 1, 8));
    auto undated = common();
    undated.creationDate.reset();
    undated.lastUpdateDate.reset();
    const UncategorizedProduct first(undated);
    EXPECT_EQ(first.creationDate(), DateTime::local(2026, 2, 1, 8));
    EXPECT_EQ(first.lastUpdateDate(), DateTime::local(2026, 2, 1, 8));
    clock->advance(std::chrono::milliseconds(1));
    // One millisecond later, a second product gets later dates and is no longer equal, so dates
    // take part in equality.
    EXPECT_FALSE(first == UncategorizedProduct(undated));
}

}  // namespace

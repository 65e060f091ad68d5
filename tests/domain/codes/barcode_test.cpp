/*
 * Tests Barcode records: the type names and tags they serialise, display names taken from the
 * locale catalogs, defaults of the optional fields, the field-map round trip through fromFields
 * and its rejection of malformed maps, and how copyWith and copyCommonWith treat the attached
 * product. The helpers common, productCommon and ean13 return fixed values. As a result, records
 * built by separate calls compare equal, and a difference between two records comes only from what
 * a test changes.
 */
#include "domain/codes/barcode.h"
#include "domain/codes/malformed_map_exception.h"
#include "domain/products/cosmetic_product.h"
#include "domain/products/food_product.h"
#include "resources/l10n/intl.h"
#include "resources/l10n/s.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

CodeObjectCommon common() {
    // Fixed id and dates, so every call yields equal common fields; the update date is one day
    // after the creation date.
    return CodeObjectCommon{.id = Uuid(QStringLiteral("00000000-0000-1000-8000-000000000005")),
                            .encodingType = EncodingType::barcode,
                            .creationDate = DateTime::local(2025, 6, 1, 12),
                            .lastUpdateDate = DateTime::local(2025, 6, 2, 12)};
}

ProductCommon productCommon() {
    return ProductCommon{.id = Uuid(QStringLiteral("00000000-0000-1000-8000-000000000005")),
                         .code = QStringLiteral("4006381333931"),
                         .creationDate = DateTime::local(2025, 6, 1),
                         .lastUpdateDate = DateTime::local(2025, 6, 1)};
}

Barcode ean13(std::optional<QString> marketPlaceUrl = std::nullopt) {
    // Built with isProductRetrieved true and no product; only the marketplace link varies between
    // callers.
    return Barcode(common(), BarcodeType::ean13, QStringLiteral("4006381333931"), true, nullptr,
                   std::move(marketPlaceUrl));
}

TEST(BarcodeTest, TypeNamesAndTags) {
    const struct {
        BarcodeType type;
        const char* name;
        const char* createdTag;
    } types[] = {
        {BarcodeType::ean8, "ean8", "barcodeEan8"},
        {BarcodeType::ean13, "ean13", "barcodeEan13"},
        {BarcodeType::upca, "upca", "barcodeUpcA"},
        {BarcodeType::upce, "upce", "barcodeUpcE"},
        {BarcodeType::unknown, "unknown", "undefined"},
    };
    for (const auto& t : types) {
        // The digits "123" fit no barcode rule, so the name and tag can only come from the type.
        const Barcode barcode(common(), t.type, QStringLiteral("123"));
        // With no argument or false, every type serialises as "productBarcode". With true it gives
        // a per-type tag, and unknown gives "undefined".
        EXPECT_EQ(barcode.serializeCodeObjectDataType(), QStringLiteral("productBarcode")) << t.name;
        EXPECT_EQ(barcode.serializeCodeObjectDataType(false), QStringLiteral("productBarcode")) << t.name;
        EXPECT_EQ(barcode.serializeCodeObjectDataType(true), QString::fromLatin1(t.createdTag)) << t.name;
        // The barcodeType field holds the lower-case type name.
        EXPECT_EQ(barcode.serializeFields().value(QStringLiteral("barcodeType")), Value(t.name)) << t.name;
    }
}

// Display names come from the catalog of the current locale.
TEST(BarcodeTest, DisplayNamesComeFromTheCatalog) {
    // The en_US catalog must finish loading before any translation is read.
    test::waitFor(S::load(LocaleId{QStringLiteral("en"), {}, QStringLiteral("US")}));
    const std::pair<BarcodeType, const char*> english[] = {{BarcodeType::ean8, "EAN-8"},
                                                           {BarcodeType::ean13, "EAN-13"},
                                                           {BarcodeType::upca, "UPC-A"},
                                                           {BarcodeType::upce, "UPC-E"},
                                                           {BarcodeType::unknown, "Barcode"}};
    for (const auto& [type, name] : english)
        EXPECT_EQ(BarcodeTypes::getBarcodeTypeTranslation(type), QString::fromLatin1(name)) << name;

    // Each known type reads its own creation key, while unknown reads barcodeTitle.
    const QHash<QString, QString> translated{
        {QStringLiteral("BarcodeCreationCodeEan8"), QStringLiteral("EAN-8 (xx)")},
        {QStringLiteral("BarcodeCreationCodeEan13"), QStringLiteral("EAN-13 (xx)")},
        {QStringLiteral("BarcodeCreationCodeUpca"), QStringLiteral("UPC-A (xx)")},
        {QStringLiteral("BarcodeCreationCodeUpce"), QStringLiteral("UPC-E (xx)")},
        {QStringLiteral("barcodeTitle"), QStringLiteral("Strichcode")}};
    // The composite lookup is installed before the locale is added. The lambda builds the locale's
    // MessageLookup from the map above.
    Intl::installCompositeLookup();
    Intl::addLocale(QStringLiteral("xx_XX"), [&translated](const QString& name) {
        return std::make_shared<const MessageLookup>(name, translated);
    });
    Intl::setDefaultLocale(QStringLiteral("xx_XX"));
    EXPECT_EQ(BarcodeTypes::getBarcodeTypeTranslation(BarcodeType::ean8), QStringLiteral("EAN-8 (xx)"));
    EXPECT_EQ(BarcodeTypes::getBarcodeTypeTranslation(BarcodeType::upce), QStringLiteral("UPC-E (xx)"));
    EXPECT_EQ(BarcodeTypes::getBarcodeTypeTranslation(BarcodeType::unknown), QStringLiteral("Strichcode"));
    // Clears the xx_XX setup so later tests read the catalog again.
    Intl::reset();
}

TEST(BarcodeTest, OptionalFieldsDefaultToAbsentAndTheTitleIsTheDigits) {
    CodeObjectCommon titled{.id = Uuid::generate(), .encodingType = EncodingType::barcode, .customTitle = QStringLiteral("My soap")};
    const Barcode barcode(titled, BarcodeType::upca, QStringLiteral("036000291452"));
    EXPECT_FALSE(barcode.isProductRetrieved());
    EXPECT_EQ(barcode.product(), nullptr);
    EXPECT_FALSE(barcode.marketPlaceUrl().has_value());
    // The custom title is set, yet title() returns the digits.
    EXPECT_EQ(barcode.title(), QStringLiteral("036000291452"));
}

TEST(BarcodeTest, FieldMapHoldsExactlyThreeKeysAndRoundTrips) {
    // Runs once with no link and once with a link.
    for (const auto& url : {std::optional<QString>(), std::optional<QString>(QStringLiteral("https://shop.example/p/1"))}) {
        const Barcode original = ean13(url);
        const ValueMap fields = original.serializeFields();
        EXPECT_EQ(fields.keys(), (QStringList{QStringLiteral("barcodeType"), QStringLiteral("isProductRetrieved"),
                                              QStringLiteral("marketPlaceUrl")}));
        // The marketPlaceUrl key is present even when there is no link; it then holds an empty
        // optional, keeping the map at three keys.
        EXPECT_EQ(fields.value(QStringLiteral("marketPlaceUrl")), Value(url));
        // The message is passed apart from the field map. The rebuilt record must equal the
        // original and keep the flag and the link.
        const auto rebuilt = Barcode::fromFields(common(), original.message(), fields);
        EXPECT_TRUE(*rebuilt == original);
        EXPECT_EQ(rebuilt->marketPlaceUrl(), url);
        EXPECT_TRUE(rebuilt->isProductRetrieved());
    }
}

TEST(BarcodeTest, FromFieldsReadsAnUnknownTypeNameAsUnknownAndRejectsWrongKinds) {
    // "EAN13" differs in case from "ean13", so it reads as unknown instead of throwing. A missing
    // marketPlaceUrl is accepted and reads as no link.
    const auto misspelt = Barcode::fromFields(
        common(), QStringLiteral("123"),
        {{QStringLiteral("barcodeType"), QStringLiteral("EAN13")}, {QStringLiteral("isProductRetrieved"), false}});
    EXPECT_EQ(misspelt->barcodeType(), BarcodeType::unknown);
    EXPECT_EQ(misspelt->serializeCodeObjectDataType(true), QStringLiteral("undefined"));
    EXPECT_FALSE(misspelt->marketPlaceUrl().has_value());

    // Each case has a single fault: a missing type or flag, or a value of the wrong kind. Each of
    // them must throw MalformedMapException.
    const struct {
        const char* name;
        ValueMap fields;
    } malformed[] = {
        {"missing type", {{QStringLiteral("isProductRetrieved"), false}}},
        {"type as number", {{QStringLiteral("barcodeType"), 1}, {QStringLiteral("isProductRetrieved"), false}}},
        {"missing flag", {{QStringLiteral("barcodeType"), QStringLiteral("ean8")}}},
        {"flag as text",
         {{QStringLiteral("barcodeType"), QStringLiteral("ean8")}, {QStringLiteral("isProductRetrieved"), "true"}}},
        {"link as number",
         {{QStringLiteral("barcodeType"), QStringLiteral("ean8")},
          {QStringLiteral("isProductRetrieved"), true},
          {QStringLiteral("marketPlaceUrl"), 7}}},
    };
    for (const auto& c : malformed)
        EXPECT_THROW(Barcode::fromFields(common(), QStringLiteral("123"), c.fields), MalformedMapException) << c.name;
}

TEST(BarcodeTest, CopyWithAttachesTheProductAndTheProductTakesPartInEquality) {
    const Barcode scanned(common(), BarcodeType::ean13, QStringLiteral("4006381333931"));
    const auto food = std::make_shared<FoodProduct>(productCommon());
    // Attaching a product keeps the id. The record then differs from the scanned one, which has no
    // product and its retrieved flag left unset.
    const auto withFood =
        scanned.copyWith({.product = food, .isProductRetrieved = true, .marketPlaceUrl = QStringLiteral("https://m")});
    EXPECT_EQ(withFood->product(), food);
    EXPECT_TRUE(withFood->isProductRetrieved());
    EXPECT_EQ(withFood->marketPlaceUrl(), QStringLiteral("https://m"));
    EXPECT_EQ(withFood->id(), scanned.id());
    EXPECT_FALSE(*withFood == scanned);

    // Inputs not given are copied.
    const auto relinked = withFood->copyWith({.marketPlaceUrl = QStringLiteral("https://n")});
    EXPECT_EQ(relinked->product(), food);
    EXPECT_TRUE(relinked->isProductRetrieved());

    // An equal product held by another instance keeps the records equal; another variant with
    // the same common fields does not.
    const auto sameFood = scanned.copyWith(
        {.product = std::make_shared<FoodProduct>(productCommon()), .isProductRetrieved = true,
         .marketPlaceUrl = QStringLiteral("https://m")});
    // Products are compared by value, not by pointer, and the hashes agree as well.
    EXPECT_TRUE(*sameFood == *withFood);
    EXPECT_EQ(sameFood->hash(), withFood->hash());
    const auto cosmetic = scanned.copyWith({.product = std::make_shared<CosmeticProduct>(productCommon()),
                                            .isProductRetrieved = true,
                                            .marketPlaceUrl = QStringLiteral("https://m")});
    // A CosmeticProduct with the same ProductCommon is unequal, so the kind of product takes part
    // in equality.
    EXPECT_FALSE(*cosmetic == *withFood);

    // copyCommonWith changes only the favourite flag and keeps the product and the link. The
    // record stays equal because the favourite flag is left out of equality.
    const auto favourite = withFood->copyCommonWith({.isFavorite = true});
    EXPECT_TRUE(favourite->isFavorite());
    EXPECT_EQ(favourite->product(), food);
    EXPECT_EQ(favourite->marketPlaceUrl(), QStringLiteral("https://m"));
    EXPECT_TRUE(*favourite == *withFood);
}

}  // namespace

/*
 * Round-trips records and products through their stored box forms. BoxCodeObject::fromCodeObject
 * and BoxProduct::fromProduct make the stored copy, and the two factory fixtures turn it back into
 * domain objects. The tests pin down which fields survive the trip and how unknown or missing type
 * and encoding names fall back. They also check that a barcode's stored copy does not carry its
 * product.
 */
#include "domain/codes/malformed_map_exception.h"
#include "infrastructure/storage/box_code_object.h"
#include "infrastructure/storage/box_product.h"
#include "infrastructure/storage/code_object_from_box_factory.h"
#include "infrastructure/storage/product_from_box_factory.h"
#include "sample_records.h"

#include <gtest/gtest.h>

namespace {

class StoredRecordMappingTest : public testing::Test {
protected:
    CodeObjectFromBoxFactory codes;
    ProductFromBoxFactory products;
};

TEST_F(StoredRecordMappingTest, EveryRecordTypeComesBackEqualFromItsStoredCopy) {
    for (const auto& code : test::recordOfEveryType()) {
        const BoxCodeObject stored = BoxCodeObject::fromCodeObject(*code);
        const auto back = codes.executeFromBoxCodeObject(stored);
        // This is non-null only for barcodes. They take the field-by-field branch below because
        // the rebuilt barcode lacks its product, so the whole-record comparison is kept for the
        // other types.
        const auto* barcode = dynamic_cast<const Barcode*>(code.get());
        EXPECT_EQ(typeid(*back), typeid(*code)) << stored.type.toStdString();
        EXPECT_EQ(back->encodingType(), code->encodingType()) << stored.type.toStdString();
        EXPECT_EQ(back->isFavorite(), code->isFavorite());
        if (barcode) {
            // The product is stored apart.
            const auto& rebuilt = static_cast<const Barcode&>(*back);
            // Every barcode in the sample set, whatever its barcode type, is stored under the
            // single type name productBarcode.
            EXPECT_EQ(stored.type, QStringLiteral("productBarcode"));
            EXPECT_EQ(rebuilt.barcodeType(), barcode->barcodeType());
            EXPECT_EQ(rebuilt.message(), barcode->message());
            EXPECT_EQ(rebuilt.isProductRetrieved(), barcode->isProductRetrieved());
            EXPECT_EQ(rebuilt.marketPlaceUrl(), barcode->marketPlaceUrl());
            EXPECT_FALSE(rebuilt.product());
        } else {
            EXPECT_TRUE(test::sameRecord(*back, *code)) << stored.type.toStdString();
        }
    }
}

TEST_F(StoredRecordMappingTest, AGivenLastUpdateTimeReplacesOnlyThatTime) {
    const auto code = test::textCode(QStringLiteral("a"));
    // The second argument overrides only lastUpdateDate. The creation date is copied as is, and
    // without the argument the record's own last update date is kept, as the last check shows.
    const BoxCodeObject stored = BoxCodeObject::fromCodeObject(*code, DateTime::local(2026, 1, 1));
    EXPECT_EQ(stored.lastUpdateDate, DateTime::local(2026, 1, 1));
    EXPECT_EQ(stored.creationDate, code->creationDate());
    EXPECT_EQ(BoxCodeObject::fromCodeObject(*code).lastUpdateDate, code->lastUpdateDate());
}

TEST_F(StoredRecordMappingTest, UnknownTypeNamesComeBackAsTextAndTheEncodingIsDerivedWhenMissing) {
    const BoxCodeObject text = BoxCodeObject::fromCodeObject(*test::textCode(QStringLiteral("a")));
    struct Case {
        QString type;
        std::optional<QString> encoding;
        EncodingType expected;
    };
    // There are three fallbacks. An unknown type with no encoding becomes a QR text code. An
    // unknown type keeps the lowercase encoding name "aztec", which is recognised. A text record
    // with the capitalised "Aztec" gets qr, because that spelling is not recognised.
    const Case cases[] = {{QStringLiteral("undefined"), std::nullopt, EncodingType::qr},
                          {QStringLiteral("no such type"), QStringLiteral("aztec"), EncodingType::aztec},
                          {QStringLiteral("text"), QStringLiteral("Aztec"), EncodingType::qr}};
    for (const Case& c : cases) {
        // Each case starts from a fresh copy of the text record, so a type or encoding set by an
        // earlier case never carries over.
        BoxCodeObject stored = text;
        stored.type = c.type;
        stored.encodingType = c.encoding;
        const auto back = codes.executeFromBoxCodeObject(stored);
        EXPECT_TRUE(dynamic_cast<const TextCode*>(back.get())) << c.type.toStdString();
        EXPECT_EQ(back->encodingType(), c.expected) << c.type.toStdString();
    }

    BoxCodeObject barcode = BoxCodeObject::fromCodeObject(*test::barcode(QStringLiteral("b")));
    // With no encoding stored, the encoding is derived from the type: barcode for a product
    // barcode here, and qr for wifi below.
    barcode.encodingType.reset();
    EXPECT_EQ(codes.executeFromBoxCodeObject(barcode)->encodingType(), EncodingType::barcode);
    // barcodeUpcE, a barcode type name other than productBarcode, still maps back to a Barcode.
    barcode.type = QStringLiteral("barcodeUpcE");
    EXPECT_TRUE(dynamic_cast<const Barcode*>(codes.executeFromBoxCodeObject(barcode).get()));

    // This relies on index 5 of recordOfEveryType being the wifi record; the ASSERT stops the test
    // if the list order changes.
    BoxCodeObject wifi = BoxCodeObject::fromCodeObject(*test::recordOfEveryType()[5]);
    ASSERT_EQ(wifi.type, QStringLiteral("wifi"));
    wifi.encodingType.reset();
    EXPECT_EQ(codes.executeFromBoxCodeObject(wifi)->encodingType(), EncodingType::qr);
}

TEST_F(StoredRecordMappingTest, AFlatMapThatTheRecordTypeRejectsFailsTheMapping) {
    BoxCodeObject stored = BoxCodeObject::fromCodeObject(*test::barcode(QStringLiteral("b")));
    // A flat map holding only barcodeType, with nothing else a barcode needs, is rejected by the
    // barcode type. The factory lets the MalformedMapException through rather than falling back to
    // text.
    stored.fields = ValueMap{{QStringLiteral("barcodeType"), qint64(5)}};
    EXPECT_THROW(codes.executeFromBoxCodeObject(stored), MalformedMapException);
}

TEST_F(StoredRecordMappingTest, ProductsComeBackAsTheirVariantAndUnknownTagsAsUncategorised) {
    // Every product variant must compare equal, by the product's own equality, after its stored
    // round trip.
    for (const auto& product : test::productOfEveryVariant(QStringLiteral("p"))) {
        const BoxProduct stored = BoxProduct::fromProduct(*product);
        EXPECT_EQ(*products.executeFromBoxProduct(stored), *product) << stored.productType.toStdString();
    }

    BoxProduct unknown = BoxProduct::fromProduct(*test::foodProduct(QStringLiteral("p")));
    EXPECT_EQ(unknown.productType, QStringLiteral("food_product"));
    // An unrecognised product tag falls back to the uncategorised variant, which still keeps the
    // base fields such as the product name.
    unknown.productType = QStringLiteral("toy_product");
    const auto back = products.executeFromBoxProduct(unknown);
    EXPECT_EQ(back->productType(), ProductType::uncategorized_product);
    EXPECT_EQ(back->productName(), QStringLiteral("Hazelnut spread"));
}

}  // namespace

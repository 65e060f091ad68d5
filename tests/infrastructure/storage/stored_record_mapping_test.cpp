#include "infrastructure/storage/box_code_object.h"
#include "infrastructure/storage/code_object_from_box_factory.h"
#include "infrastructure/storage/product_from_box_factory.h"
#include "stored_test_types.h"

#include <gtest/gtest.h>

namespace {

using test::SampleCode;

CodeObjectCommon common(EncodingType encoding = EncodingType::qr) {
    return CodeObjectCommon{.id = Uuid(QStringLiteral("2c5e6f10-0a1b-11ef-8000-000000000001")),
                            .encodingType = encoding,
                            .customTitle = QStringLiteral("mine"),
                            .codeObjectStyle = CodeObjectStyle(0x80FF0000, 0xFF0000FF, QStringLiteral("a")),
                            .creationDate = DateTime::local(2025, 6, 1, 12, 0, 0, 123),
                            .lastUpdateDate = DateTime::utc(2025, 6, 2, 12),
                            .isFavorite = true};
}

class StoredRecordMappingTest : public testing::Test {
protected:
    CodeObjectFromBoxFactory codes{test::storedTestTypes()};
    ProductFromBoxFactory products{test::storedTestProductTypes()};
};

TEST_F(StoredRecordMappingTest, ARecordComesBackEqualFromItsStoredCopy) {
    const SampleCode code(common(EncodingType::dataMatrix), QStringLiteral("hello"), {QStringLiteral("x")}, 2.5);
    const BoxCodeObject stored = BoxCodeObject::fromCodeObject(code);
    EXPECT_EQ(stored.type, QStringLiteral("text"));
    EXPECT_EQ(stored.encodingType, QStringLiteral("dataMatrix"));
    EXPECT_EQ(stored.style.foreground, 0x80FF0000);

    const auto back = codes.executeFromBoxCodeObject(stored);
    EXPECT_EQ(*back, code);
    EXPECT_EQ(back->encodingType(), EncodingType::dataMatrix);
    EXPECT_TRUE(back->isFavorite());
    EXPECT_EQ(back->codeObjectStyle(), code.codeObjectStyle());
}

TEST_F(StoredRecordMappingTest, AGivenLastUpdateTimeReplacesOnlyThatTime) {
    const SampleCode code(common(), QStringLiteral("hello"));
    const BoxCodeObject stored = BoxCodeObject::fromCodeObject(code, DateTime::local(2026, 1, 1));
    EXPECT_EQ(stored.lastUpdateDate, DateTime::local(2026, 1, 1));
    EXPECT_EQ(stored.creationDate, code.creationDate());
}

TEST_F(StoredRecordMappingTest, UnknownTypeNamesComeBackAsTextAndTheEncodingIsDerivedWhenMissing) {
    const BoxCodeObject base = BoxCodeObject::fromCodeObject(SampleCode(common(), QStringLiteral("hello")));
    struct Case {
        QString type;
        std::optional<QString> encoding;
        EncodingType expected;
    };
    const Case cases[] = {{QStringLiteral("undefined"), std::nullopt, EncodingType::qr},
                          {QStringLiteral("no such type"), QStringLiteral("aztec"), EncodingType::aztec},
                          {QStringLiteral("wifi"), std::nullopt, EncodingType::qr},
                          {QStringLiteral("url"), QStringLiteral("aztec"), EncodingType::aztec},
                          {QStringLiteral("text"), QStringLiteral("Aztec"), EncodingType::qr},
                          {QStringLiteral("barcodeUpcE"), std::nullopt, EncodingType::barcode}};
    for (const Case& c : cases) {
        BoxCodeObject stored = base;
        stored.type = c.type;
        stored.encodingType = c.encoding;
        const auto back = codes.executeFromBoxCodeObject(stored);
        EXPECT_TRUE(dynamic_cast<const SampleCode*>(back.get())) << c.type.toStdString();
        EXPECT_EQ(back->encodingType(), c.expected) << c.type.toStdString();
    }

    BoxCodeObject barcode = BoxCodeObject::fromCodeObject(
        test::SampleBarcode(common(EncodingType::barcode), QStringLiteral("4006381333931"), QStringLiteral("ean13")));
    barcode.encodingType.reset();
    EXPECT_EQ(barcode.type, QStringLiteral("productBarcode"));
    EXPECT_EQ(codes.executeFromBoxCodeObject(barcode)->encodingType(), EncodingType::barcode);
}

TEST_F(StoredRecordMappingTest, AFlatMapThatTheRecordTypeRejectsFailsTheMapping) {
    BoxCodeObject stored = BoxCodeObject::fromCodeObject(SampleCode(common(), QStringLiteral("hello")));
    stored.fields = ValueMap{{QStringLiteral("text"), qint64(5)}};
    EXPECT_ANY_THROW(codes.executeFromBoxCodeObject(stored));
}

TEST_F(StoredRecordMappingTest, ProductsComeBackAsTheirVariantAndUnknownTagsAsUncategorised) {
    const test::SampleProduct food(QStringLiteral("food_product"), Uuid(QStringLiteral("p-1")), QStringLiteral("4006381333931"),
                                   ValueMap{{QStringLiteral("nutriScore"), QStringLiteral("B")}}, QStringLiteral("Muesli"));
    const BoxProduct stored = BoxProduct::fromProduct(food);
    EXPECT_EQ(test::describeProduct(*products.executeFromBoxProduct(stored)), test::describeProduct(food));

    BoxProduct unknown = stored;
    unknown.productType = QStringLiteral("toy_product");
    const auto back = products.executeFromBoxProduct(unknown);
    EXPECT_EQ(back->productType(), QStringLiteral("uncategorized_product"));
    EXPECT_TRUE(back->serializeFields().isEmpty());
    EXPECT_EQ(back->productName(), QStringLiteral("Muesli"));
}

}  // namespace

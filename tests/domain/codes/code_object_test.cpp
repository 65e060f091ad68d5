/*
 * Tests the behaviour that code objects share, through test::SampleCode. It covers which common
 * fields take part in equality and hashing, the defaults drawn from the fake clock,
 * copyCommonWith, the field-map round trip and its rejection of malformed maps, how Uuid values
 * are generated and compared, copying a style, and the numbers, names and symbology mapping of the
 * code enumerations. Each test starts from `common()` and changes one property at a time, so every
 * result ties to a single difference.
 */
#include "domain/codes/code_object_data_type.h"
#include "domain/codes/encoding_type.h"
#include "domain/codes/malformed_map_exception.h"
#include "fakes/fake_clock.h"
#include "fakes/sample_code.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using test::SampleCode;

// The id can be replaced so that a test varies only the id.
CodeObjectCommon common(const QString& id = QStringLiteral("00000000-0000-1000-8000-000000000001")) {
    return CodeObjectCommon{.id = Uuid(id),
                            .encodingType = EncodingType::qr,
                            .creationDate = DateTime::local(2025, 6, 1, 12),
                            .lastUpdateDate = DateTime::local(2025, 6, 2, 12)};
}

TEST(CodeObjectTest, EncodingTypeAndFavouriteTakeNoPartInEquality) {
    const SampleCode base(common(), QStringLiteral("a"));
    auto other = common();
    other.encodingType = EncodingType::aztec;
    other.isFavorite = true;
    const SampleCode sameButMarked(other, QStringLiteral("a"));
    // The aztec encoding and the favourite flag still give an equal record with the same hash,
    // while a custom title makes the records unequal.
    EXPECT_TRUE(base == sameButMarked);
    EXPECT_EQ(base.hash(), sameButMarked.hash());

    auto titled = common();
    titled.customTitle = QStringLiteral("mine");
    EXPECT_FALSE(base == SampleCode(titled, QStringLiteral("a")));
}

TEST(CodeObjectTest, EveryPropertyOfTheListTakesPart) {
    const SampleCode base(common(), QStringLiteral("a"), {QStringLiteral("x")}, 1.5);
    auto restyled = common();
    restyled.codeObjectStyle = CodeObjectStyle(0xFF112233, 0xFFFFFFFF);
    auto later = common();
    later.lastUpdateDate = DateTime::local(2025, 6, 3);
    auto utcCreation = common();
    // Same moment as the base creation date but expressed in UTC. The test expects it to be
    // unequal, so the comparison looks beyond the instant.
    utcCreation.creationDate = DateTime::local(2025, 6, 1, 12).toUtc();

    EXPECT_FALSE(base == SampleCode(common(QStringLiteral("00000000-0000-1000-8000-000000000002")), QStringLiteral("a"),
                                    {QStringLiteral("x")}, 1.5));
    EXPECT_FALSE(base == SampleCode(restyled, QStringLiteral("a"), {QStringLiteral("x")}, 1.5));
    EXPECT_FALSE(base == SampleCode(later, QStringLiteral("a"), {QStringLiteral("x")}, 1.5));
    EXPECT_FALSE(base == SampleCode(utcCreation, QStringLiteral("a"), {QStringLiteral("x")}, 1.5));
    EXPECT_FALSE(base == SampleCode(common(), QStringLiteral("a"), {QStringLiteral("y")}, 1.5));
    // The fifth argument is the message; a different message alone makes the records unequal.
    EXPECT_FALSE(base == SampleCode(common(), QStringLiteral("a"), {QStringLiteral("x")}, 1.5, QStringLiteral("other")));
}

TEST(CodeObjectTest, DefaultsAreTheDefaultStyleTheCurrentTimeAndNoFavourite) {
    // Both dates default to this fixed fake-clock time, in local time.
    test::ScopedFakeClock clock(DateTime::local(2026, 3, 4, 5, 6, 7));
    const SampleCode code(CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::qr}, QStringLiteral("a"));
    // Without a style the colours are these two values, with no texts.
    EXPECT_EQ(code.codeObjectStyle(), CodeObjectStyle(0xFF000000, 0xFFFFFFFF));
    EXPECT_FALSE(code.codeObjectStyle().firstText().has_value());
    EXPECT_EQ(code.creationDate(), DateTime::local(2026, 3, 4, 5, 6, 7));
    EXPECT_EQ(code.lastUpdateDate(), DateTime::local(2026, 3, 4, 5, 6, 7));
    EXPECT_FALSE(code.creationDate().isUtc());
    EXPECT_FALSE(code.isFavorite());
    // When no message is given, it is built from the text with the "SAMPLE:" prefix.
    EXPECT_EQ(code.message(), QStringLiteral("SAMPLE:a"));
}

TEST(CodeObjectTest, CopyCommonWithKeepsEverythingButWhatIsGiven) {
    // The message is given here, so copies must keep it instead of rebuilding it from the text.
    const SampleCode original(common(), QStringLiteral("a"), {}, 0.0, QStringLiteral("kept as given"));
    const auto same = original.copyCommonWith();
    EXPECT_TRUE(*same == original);
    EXPECT_EQ(same->message(), QStringLiteral("kept as given"));

    const auto favourite = original.copyCommonWith({.isFavorite = true});
    EXPECT_TRUE(*favourite == original);
    EXPECT_TRUE(favourite->isFavorite());
    // The flag changes on the copy only; the original is untouched.
    EXPECT_FALSE(original.isFavorite());

    const CodeObjectStyle red(0xFFFF0000, 0xFFFFFFFF, QStringLiteral("first"));
    // Only the style and the update date change; the creation date, text and message carry over.
    const auto changed = original.copyCommonWith({.codeObjectStyle = red, .lastUpdateDate = DateTime::utc(2026)});
    EXPECT_EQ(changed->codeObjectStyle(), red);
    EXPECT_EQ(changed->lastUpdateDate(), DateTime::utc(2026));
    EXPECT_EQ(changed->creationDate(), original.creationDate());
    EXPECT_EQ(changed->text(), QStringLiteral("a"));
    EXPECT_EQ(changed->message(), QStringLiteral("kept as given"));
}

TEST(CodeObjectTest, FieldMapRoundTripGivesAnEqualRecord) {
    auto given = common();
    given.customTitle = QStringLiteral("title");
    given.codeObjectStyle = CodeObjectStyle(0xFF00FF00, 0x80FFFFFF, QStringLiteral("one"), QStringLiteral("two"));
    // The text contains a semicolon, and there are two tags and two style texts, so the fields are
    // a real test of the round trip.
    const SampleCode original(given, QStringLiteral("a;b"), {QStringLiteral("x"), QStringLiteral("y")}, 2.25);
    const auto rebuilt = SampleCode::fromFields(given, original.message(), original.serializeFields());
    EXPECT_TRUE(*rebuilt == original);
}

TEST(CodeObjectTest, FromFieldsRejectsMissingFieldsAndWrongKinds) {
    const struct {
        const char* name;
        ValueMap fields;
    } cases[] = {
        {"missing required text", {{QStringLiteral("weight"), 1.0}}},
        {"null required text", {{QStringLiteral("text"), Value()}, {QStringLiteral("weight"), 1.0}}},
        {"number for text", {{QStringLiteral("text"), 3}, {QStringLiteral("weight"), 1.0}}},
        {"whole number for decimal", {{QStringLiteral("text"), QStringLiteral("a")}, {QStringLiteral("weight"), 1}}},
        {"list with a number",
         {{QStringLiteral("text"), QStringLiteral("a")},
          {QStringLiteral("tags"), ValueList{Value(QStringLiteral("x")), Value(2)}},
          {QStringLiteral("weight"), 1.0}}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(SampleCode::fromFields(common(), QStringLiteral("m"), c.fields), MalformedMapException) << c.name;

    // An optional field may be missing or null.
    const auto withoutTags = SampleCode::fromFields(
        common(), QStringLiteral("m"),
        {{QStringLiteral("text"), QStringLiteral("a")}, {QStringLiteral("tags"), Value()}, {QStringLiteral("weight"), 1.0}});
    EXPECT_EQ(withoutTags->text(), QStringLiteral("a"));
}

TEST(CodeObjectTest, UuidIsACanonicalLowerCaseVersionOneText) {
    const QRegularExpression canonical(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-1[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) {
        const Uuid id = Uuid::generate();
        // Each of the 1000 generated ids must be lower-case, version-1 canonical text, and no id
        // may repeat.
        ASSERT_TRUE(canonical.match(id.value()).hasMatch()) << id.value().toStdString();
        seen.insert(id.value());
    }
    EXPECT_EQ(seen.size(), 1000);
    EXPECT_EQ(Uuid(QStringLiteral("ABC")), Uuid(QStringLiteral("ABC")));
    // Uuid compares its text exactly, so ids that differ only in case are unequal.
    EXPECT_FALSE(Uuid(QStringLiteral("ABC")) == Uuid(QStringLiteral("abc")));
}

TEST(CodeObjectTest, StyleCopyWithKeepsTheTexts) {
    const CodeObjectStyle style(0xFF000000, 0xFFFFFFFF, QStringLiteral("a"), QStringLiteral("b"));
    // A single colour argument replaces only the foreground; the background and both texts are
    // kept.
    const auto copy = style.copyWith(0xFF123456);
    EXPECT_EQ(copy.foregroundColor(), 0xFF123456u);
    EXPECT_EQ(copy.backgroundColor(), 0xFFFFFFFFu);
    EXPECT_EQ(copy.firstText(), QStringLiteral("a"));
    EXPECT_EQ(copy.secondText(), QStringLiteral("b"));
}

TEST(CodeObjectTest, EnumerationsHaveTheirNamesNumbersAndMapping) {
    // The barcode data types are numbered 100 to 104, and undefined is 999.
    EXPECT_EQ(CodeObjectDataTypes::barcodeTypes(), (QList<int>{100, 101, 102, 103, 104}));
    EXPECT_EQ(CodeObjectDataTypes::number(CodeObjectDataType::linkedin), 19);
    EXPECT_EQ(CodeObjectDataTypes::number(CodeObjectDataType::undefined), 999);
    EXPECT_EQ(CodeObjectDataTypes::toString(CodeObjectDataType::phoneNumber), QStringLiteral("phoneNumber"));
    EXPECT_EQ(CodeObjectDataTypes::fromString(u"productBarcode"), CodeObjectDataType::productBarcode);
    // fromString is case-sensitive: "PhoneNumber" matches no type.
    EXPECT_FALSE(CodeObjectDataTypes::fromString(u"PhoneNumber").has_value());

    const struct {
        CodeSymbologies symbology;
        EncodingType expected;
    } mapping[] = {{CodeSymbologies::QR_CODE, EncodingType::qr},     {CodeSymbologies::EAN_8, EncodingType::barcode},
                   {CodeSymbologies::EAN_13, EncodingType::barcode}, {CodeSymbologies::UPCA, EncodingType::barcode},
                   {CodeSymbologies::UPCE, EncodingType::barcode},   {CodeSymbologies::DATA_MATRIX, EncodingType::dataMatrix},
                   {CodeSymbologies::AZTEC, EncodingType::aztec},    {CodeSymbologies::UNKNOWN, EncodingType::qr}};
    for (const auto& m : mapping)
        EXPECT_EQ(EncodingTypes::fromSymbology(m.symbology), m.expected);
    EXPECT_EQ(EncodingTypes::fromString(u"dataMatrix"), EncodingType::dataMatrix);
    EXPECT_EQ(EncodingTypes::toString(EncodingType::aztec), QStringLiteral("aztec"));
}

}  // namespace

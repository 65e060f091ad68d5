/*
 * Checks DoCoMoFieldReader, which looks up "NAME:value;" fields of a DoCoMo-style payload.
 */
#include "infrastructure/parsing/result/docomo_field_reader.h"

#include <gtest/gtest.h>

namespace {

// value trims and drops empty results, while field returns the raw text. values returns every
// repeat, and its false flag keeps the blanks. "\;", "\\" and "\:" unescape, and names match only
// in full, so "D" and "ND" find nothing.
TEST(DoCoMoFieldReaderTest, ReadsWholeNamesEscapedValuesAndRepeats) {
    const DoCoMoFieldReader reader(QStringLiteral(R"(N:Doe,John;SOUND:do;TEL:1; TEL: 2 ;NOTE:a\;b\\;EMPTY:;
ADR:x\:y;;)"));
    EXPECT_EQ(reader.value(u"N"), QStringLiteral("Doe,John"));
    EXPECT_EQ(reader.values(u"TEL"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(reader.values(u"TEL", false), (QStringList{QStringLiteral("1"), QStringLiteral(" 2 ")}));
    EXPECT_EQ(reader.value(u"NOTE"), QStringLiteral(R"(a;b\)"));
    EXPECT_EQ(reader.value(u"ADR"), QStringLiteral("x:y"));
    EXPECT_EQ(reader.field(u"EMPTY"), QString());
    EXPECT_FALSE(reader.value(u"EMPTY").has_value());
    EXPECT_FALSE(reader.field(u"D").has_value());
    EXPECT_FALSE(reader.field(u"ND").has_value());
}

TEST(DoCoMoFieldReaderTest, TakesAnUnterminatedLastFieldAndSkipsNamelessOnes) {
    // The last field needs no ";" and its trailing lone backslash is dropped. A part without a
    // colon, or with an empty name, is not a field.
    const DoCoMoFieldReader reader(QStringLiteral(R"(S:net;junk;:nameless;P:last\)"));
    EXPECT_EQ(reader.field(u"S"), QStringLiteral("net"));
    EXPECT_EQ(reader.field(u"P"), QStringLiteral("last"));
    EXPECT_FALSE(reader.field(u"").has_value());
    EXPECT_FALSE(reader.field(u"junk").has_value());
}

}  // namespace

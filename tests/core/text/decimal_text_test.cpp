/*
 * Pins down three ways DecimalText turns a double into text: the shortest form that reads back, a
 * plain form with no exponent, and a fixed number of decimals. It also covers Graphemes counting
 * and whole-cluster replacement. Each table pairs a value with the exact text expected, and the
 * loop's message names the failing case.
 */
#include "core/text/decimal_text.h"
#include "core/text/graphemes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The switch to exponent form falls between 1e-6 and 1e-7 for small values and between 1e20 and
// 1e21 for large ones. Whole values still carry ".0", and negative zero keeps its sign.
TEST(DecimalTextTest, ShortestWritesTheShortestFormThatReadsBack) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {40.0, "40.0"},
        {-3.5, "-3.5"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {0.1, "0.1"},
        {48.858844, "48.858844"},
        {1e-6, "0.000001"},
        {1e-7, "1e-7"},
        {-1.5e-7, "-1.5e-7"},
        {1e20, "100000000000000000000.0"},
        {1e21, "1e+21"},
        {1.5e21, "1.5e+21"},
        {123456.789, "123456.789"},
        {0.30000000000000004, "0.30000000000000004"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalText::shortest(c.value), QString::fromLatin1(c.text)) << c.text;
    // NaN and the infinities are written as words rather than digits.
    EXPECT_EQ(DecimalText::shortest(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NaN"));
    EXPECT_EQ(DecimalText::shortest(-std::numeric_limits<double>::infinity()), QStringLiteral("-Infinity"));
}

TEST(DecimalTextTest, PlainNeverTakesTheExponentForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {40.0, "40.0"},
        {48.858844, "48.858844"},
        {1e-7, "0.0000001"},
        {-1.5e-7, "-0.00000015"},
        {1e21, "1000000000000000000000.0"},
        {1.5e22, "15000000000000000000000.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalText::plain(c.value), QString::fromLatin1(c.text)) << c.text;
}

// Rounding works on the binary value a literal becomes, not on its decimal spelling. 1.005, 2.675,
// 9.995 and 0.995 are held just below the half and round down, while 0.125 and 0.875 are exact
// halves and round away from zero.
TEST(DecimalTextTest, FixedRoundsTheHeldValue) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {40.0, "40.00"},
        {-3.5, "-3.50"},
        {12.5, "12.50"},
        {0.004, "0.00"},
        {-0.004, "-0.00"},  // the sign stays on a value that rounds to zero
        {1.005, "1.00"},    // held slightly below 1.005
        {0.125, "0.13"},    // an exact half goes away from zero
        {-0.375, "-0.38"},
        {2.675, "2.67"},
        {9.995, "9.99"},
        {99.999, "100.00"},
        {0.995, "0.99"},
        {0.875, "0.88"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalText::fixed(c.value, 2), QString::fromLatin1(c.text)) << c.text;
    // With no decimals, 2.5 rounds away from zero to 3, not to the even 2.
    EXPECT_EQ(DecimalText::fixed(2.5, 0), QStringLiteral("3"));
    // A value this large comes back in exponent form even when two decimals are asked for.
    EXPECT_EQ(DecimalText::fixed(1e22, 2), QStringLiteral("1e+22"));
}

TEST(GraphemesTest, CountsWhatTheUserSeesAsOneCharacter) {
    EXPECT_EQ(Graphemes::count(QString()), 0);
    EXPECT_EQ(Graphemes::count(QStringLiteral("abc")), 3);
    EXPECT_EQ(Graphemes::count(QStringLiteral("e\u0301")), 1);
    // A thumb with a skin-tone modifier and a family joined by zero-width joiners each count as
    // one.
    EXPECT_EQ(Graphemes::count(QStringLiteral("👍🏽👨‍👩‍👧")), 2);
    EXPECT_EQ(Graphemes::count(QStringLiteral("🇫🇷x")), 2);
}

TEST(GraphemesTest, ReplacesOnlyWholeClusters) {
    // Only a slash standing alone as its own cluster is replaced.
    EXPECT_EQ(Graphemes::replaceCluster(QStringLiteral("a/b/"), u"/", u"|"), QStringLiteral("a|b|"));
    // A slash carrying a combining mark is another cluster.
    EXPECT_EQ(Graphemes::replaceCluster(QStringLiteral("a/\u0338b/"), u"/", u"|"), QStringLiteral("a/\u0338b|"));
}

}  // namespace

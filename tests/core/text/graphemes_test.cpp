#include "core/text/graphemes.h"

#include <gtest/gtest.h>

namespace {

// Extended grapheme clusters as Unicode defines them: what a person counts as one character.
TEST(GraphemesTest, CountsExtendedGraphemeClusters) {
    const struct {
        const char* name;
        QString text;
        qsizetype clusters;
    } cases[] = {
        {"flag after an emoji", QStringLiteral("Call me: ok? 👍🇩🇪"), 15},
        {"two flags in a row", QStringLiteral("🇩🇪🇫🇷"), 2},
        {"odd regional indicator left over", QStringLiteral("🇩🇪🇫"), 2},
        {"emoji with a skin tone", QStringLiteral("👍🏽"), 1},
        {"family joined by ZWJ", QStringLiteral("👨‍👩‍👧‍👦"), 1},
        {"ZWJ sequence with a skin tone", QStringLiteral("🧑🏽‍💻"), 1},
        {"rainbow flag", QStringLiteral("🏳️‍🌈"), 1},
        {"subdivision flag tag sequence", QStringLiteral("🏴󠁧󠁢󠁳󠁣󠁴󠁿"), 1},
        {"keycap", QStringLiteral("1️⃣"), 1},
        {"letter with combining marks", QStringLiteral("e\u0301\u0323"), 1},
        {"Hangul syllable from jamo", QStringLiteral("\u1100\u1161\u11A8"), 1},
        {"Devanagari with a vowel sign", QStringLiteral("\u0915\u093F"), 1},
        {"CRLF", QStringLiteral("a\r\nb"), 3},
        {"plain and empty", QStringLiteral("abc"), 3},
        {"empty", QString(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Graphemes::count(c.text), c.clusters) << c.name;
}

TEST(GraphemesTest, CutsOnlyBetweenClusters) {
    const QString text = QStringLiteral("ok👍🇩🇪!");
    EXPECT_EQ(Graphemes::left(text, 3), QStringLiteral("ok👍"));
    EXPECT_EQ(Graphemes::left(text, 4), QStringLiteral("ok👍🇩🇪"));
    EXPECT_EQ(Graphemes::left(text, 9), text);
    EXPECT_EQ(Graphemes::left(text, 0), QString());

    // Within a number of code points: the flag (two) does not fit in one left over.
    EXPECT_EQ(Graphemes::leftWithin(text, 3), QStringLiteral("ok👍"));
    EXPECT_EQ(Graphemes::leftWithin(text, 4), QStringLiteral("ok👍"));
    EXPECT_EQ(Graphemes::leftWithin(text, 5), QStringLiteral("ok👍🇩🇪"));
    EXPECT_EQ(Graphemes::leftWithin(text, 100), text);
    EXPECT_EQ(Graphemes::leftWithin(QStringLiteral("e\u0301x"), 1), QString());
}

// The character before a caret: a caret at the text's end, in its middle, or inside a cluster
// (where a caret never stands) goes back to the cluster's start.
TEST(GraphemesTest, FindsTheStartOfTheCharacterBeforeACaret) {
    const QString flags = QStringLiteral("🇩🇪🇫🇷");
    const struct {
        const char* name;
        QString text;
        qsizetype position;
        qsizetype start;
    } cases[] = {
        {"flag at the end", QStringLiteral("Hi 🇫🇷"), 7, 3},
        {"first of two flags", flags, 4, 0},
        {"second of two flags", flags, 8, 4},
        {"family joined by ZWJ", QStringLiteral("a👨‍👩‍👧"), 9, 1},
        {"emoji with a skin tone", QStringLiteral("ok👍🏽"), 6, 2},
        {"keycap", QStringLiteral("#1️⃣"), 4, 1},
        {"letter with a combining mark", QStringLiteral("café"), 5, 3},
        {"plain letter", QStringLiteral("ab"), 2, 1},
        {"inside a cluster", QStringLiteral("x🇫🇷"), 3, 1},
        {"at the start", QStringLiteral("ab"), 0, 0},
        {"past the end", QStringLiteral("ab"), 9, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Graphemes::startBefore(c.text, c.position), c.start) << c.name;
}

}  // namespace

/*
 * Tests MessageLookup. Its static fill substitutes {n} placeholders. Its evaluate looks up a key
 * in a catalog built from a name and a key-to-text map. Its fromResource loads a catalog by locale
 * name.
 */
#include "resources/l10n/message_lookup.h"

#include <gtest/gtest.h>

namespace {

// The text substituted for a placeholder is never rescanned, so an argument "{1}" stays literal.
// An index with no argument, and anything not a plain non-negative index in braces, is left as
// written.
TEST(MessageLookupTest, FillsPlaceholdersInOnePass) {
    const struct {
        const char* pattern;
        QStringList arguments;
        const char* expected;
    } cases[] = {
        {"Codes ({0})", {QStringLiteral("3")}, "Codes (3)"},
        {"{1} before {0}", {QStringLiteral("a"), QStringLiteral("b")}, "b before a"},
        {"A {0} B {1}", {QStringLiteral("{1}"), QStringLiteral("z")}, "A {1} B z"},
        {"{0}{0}", {QStringLiteral("ab")}, "abab"},
        {"{0} and {2}", {QStringLiteral("a")}, "a and {2}"},
        {"{x}, {}, {-1}, {0", {QStringLiteral("a")}, "{x}, {}, {-1}, {0"},
        {"", {QStringLiteral("a")}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageLookup::fill(QString::fromUtf8(c.pattern), c.arguments), QString::fromUtf8(c.expected))
            << c.pattern;
}

// Keys match case-sensitively, so "Keep" finds nothing even though "keep" exists.
TEST(MessageLookupTest, TextWithoutArgumentsIsAnsweredAsStored) {
    const MessageLookup catalog(QStringLiteral("xx_XX"), {{QStringLiteral("keep"), QStringLiteral("Keep {0} ")}});
    EXPECT_EQ(catalog.evaluate(QStringLiteral("keep")), QStringLiteral("Keep {0} "));
    EXPECT_EQ(catalog.evaluate(QStringLiteral("keep"), {QStringLiteral("it")}), QStringLiteral("Keep it "));
    EXPECT_EQ(catalog.evaluate(QStringLiteral("Keep")), std::nullopt);
}

// An unknown name yields a null pointer rather than an empty catalog.
TEST(MessageLookupTest, AppHasNoCatalogForAnUnknownName) {
    EXPECT_EQ(MessageLookup::fromResource(QStringLiteral("xx_XX")), nullptr);
}

}  // namespace

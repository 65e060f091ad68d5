/*
 * Checks UrlHelper's cleanup and parsing of URLs: cleanUrl trims surrounding spaces and, where one
 * scheme is followed by another, keeps only the second. parseUri applies the same cleanup before
 * it parses, and gives no value when the port is not a number.
 */
#include "core/network/url_helper.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlHelperTest, ADoubledSchemeKeepsOnlyTheSecondOne) {
    // In the second row the second scheme has no colon, yet it is still taken as the scheme and
    // comes back with its colon.
    const std::pair<const char*, const char*> cases[] = {
        {"  https://http://example.com/a?b=1  ", "http://example.com/a?b=1"},
        {"http://https//example.com", "https://example.com"},
        {" https://example.com/path ", "https://example.com/path"},
        {"HTTPS://WWW://x", "WWW://x"},
        {"example.com", "example.com"},
        {"mailto:a@b.c", "mailto:a@b.c"},
    };
    for (const auto& [text, cleaned] : cases)
        EXPECT_EQ(UrlHelper::cleanUrl(QString::fromUtf8(text)), QString::fromUtf8(cleaned)) << text;
}

TEST(UrlHelperTest, ParsingFailsForAnInvalidPort) {
    EXPECT_EQ(UrlHelper::parseUri(QStringLiteral("https://example.com:abc/")), std::nullopt);
    const auto parsed = UrlHelper::parseUri(QStringLiteral(" https://http://example.com:8080/a "));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->scheme(), QStringLiteral("http"));
    EXPECT_EQ(parsed->port(), 8080);
}

}  // namespace

#include "infrastructure/parsing/uri_result_parser_extension.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(URIResultParserExtensionTest, TellsLinksFromOtherText) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"https://example.com", true},
        {"a1+,-.://x", true},
        {"a://x", false},
        {"1http://x", false},
        {"mailto:a@b.c", false},
        {"tel:123", false},
        {"example.com", true},
        {"a.b.c.d.e.f.com", true},
        {"a.b.c.d.e.f.g.com", false},
        {"example.c", false},
        {"example.com:8080", true},
        {"example.com:123456", false},
        {"example.com:/x", false},
        {"example.com/path", true},
        {"example.com?q", true},
        {"example.com#f", false},
        {"example.co1", false},
        {"ex_ample.com", false},
        {"-.com", true},
        {".com", false},
        {"https://a b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(URIResultParserExtension::isBasicallyValidURI(QString::fromUtf8(c.text)), c.valid) << c.text;

    EXPECT_TRUE(URIResultParserExtension::isPossiblyMaliciousURI(u"https://user@example.com"));
    EXPECT_TRUE(URIResultParserExtension::isPossiblyMaliciousURI(u"http://a:b@c"));
    EXPECT_FALSE(URIResultParserExtension::isPossiblyMaliciousURI(u"https://example.com/@user"));
    EXPECT_FALSE(URIResultParserExtension::isPossiblyMaliciousURI(u"https://example.com/a@"));
    EXPECT_TRUE(URIResultParserExtension::isPossiblyMaliciousURI(u"https://example.com/ä"));
    EXPECT_TRUE(URIResultParserExtension::isPossiblyMaliciousURI(u""));
}

// The rules are written by hand; they must answer as the regular expressions they stand for.
TEST(URIResultParserExtensionTest, AnswersAsTheRegularExpressionsWould) {
    const QRegularExpression withProtocol(QStringLiteral(R"(^[a-zA-Z][a-zA-Z0-9+-.]+://)"));
    const QRegularExpression withoutProtocol(
        QStringLiteral(R"(^([a-zA-Z0-9\-]+\.){1,6}[a-zA-Z]{2,}(:\d{1,5})?(/|\?|\z))"));
    const QRegularExpression allowed(QStringLiteral(R"(^[-._~:/?#\[\]@!$&'()*+,;=%A-Za-z0-9]+\z)"));
    const QRegularExpression userInHost(QStringLiteral(R"(:/*([^/@]+)@[^/]+)"));

    const QString alphabet = QStringLiteral("aZ0-.:/?@+, %é1b");
    QRandomGenerator random(20240611);
    for (int i = 0; i < 20000; ++i) {
        QString text;
        const int length = random.bounded(0, 22);
        for (int j = 0; j < length; ++j)
            text += alphabet[random.bounded(static_cast<int>(alphabet.size()))];
        if (i % 3 == 0)
            text.prepend(QStringLiteral("ab.cd."));

        const bool valid = !text.contains(QLatin1Char(' ')) &&
                           (withProtocol.match(text).hasMatch() || withoutProtocol.match(text).hasMatch());
        ASSERT_EQ(URIResultParserExtension::isBasicallyValidURI(text), valid) << text.toStdString();
        const bool malicious = !allowed.match(text).hasMatch() || userInHost.match(text).hasMatch();
        ASSERT_EQ(URIResultParserExtension::isPossiblyMaliciousURI(text), malicious) << text.toStdString();
    }
}

TEST(URIResultParserExtensionTest, ParseSchemaNormalisesTheLink) {
    const URIResultParserExtension parser;
    const struct {
        const char* text;
        const char* uri;
    } cases[] = {
        {"example.com", "http://example.com"},
        {" https://example.com/x \t", "https://example.com/x"},
        {"example.com:8080/a", "http://example.com:8080/a"},
        {"URL: anything at all ", "http://anything at all"},
        {"URI:", "http://"},
        {"custom+app://open", "custom+app://open"},
    };
    for (const auto& c : cases) {
        const auto result = parser.parseSchema(QString::fromUtf8(c.text));
        ASSERT_TRUE(result) << c.text;
        EXPECT_EQ(result->uri, QString::fromUtf8(c.uri)) << c.text;
        EXPECT_FALSE(result->title.has_value());
    }
    EXPECT_FALSE(parser.parseSchema(u"url:example.com x").has_value());
}

}  // namespace

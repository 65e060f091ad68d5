/*
 * Checks the built-in en_US catalog against the kEnUsEntries table, through the generated S
 * accessors and through Intl::message. Before each test the fixture resets Intl's global state and
 * loads S for en-US, so every test starts from the same point whatever ran before. The checks
 * cover the exact key set and each text. They also cover where {n} placeholders may appear, how
 * arguments are substituted, and the consent links built from the website_url setting. The last
 * two check lookup by text alone and that keys are case-sensitive.
 */
#include "core/config/service_configuration.h"
#include "resources/l10n/catalog_registry.h"
#include "resources/l10n/intl.h"
#include "resources/l10n/s.h"
#include "support/wait_for.h"
#include "ui/l10n/en_us_entries.h"
#include "ui/l10n/text_difference.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

std::shared_ptr<const MessageLookup> enUs() {
    return CatalogRegistry::findExact(QStringLiteral("en_US"));
}

// Collects the distinct numbers inside {n} markers. Codes ({0}) gives {0}, {0} {1} {0} gives {0,
// 1}, and a text with no markers gives an empty set. The pattern is static, so it is compiled only
// once.
QSet<int> placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\d+)\\}"));
    QSet<int> indexes;
    for (const auto& match : placeholder.globalMatch(text))
        indexes.insert(match.captured(1).toInt());
    return indexes;
}

class EnUsCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Intl::reset();
        s = test::waitFor(S::load(LocaleId{QStringLiteral("en"), {}, QStringLiteral("US")}));
    }

    std::shared_ptr<S> s;
};

TEST_F(EnUsCatalogTest, HoldsExactlyTheKeysOfTheApp) {
    const auto catalog = enUs();
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->localeName(), QStringLiteral("en_US"));
    QSet<QString> expected;
    for (const auto& entry : kEnUsEntries)
        expected.insert(QString::fromLatin1(entry.key));
    // Pins the table itself at 527 distinct keys, so a duplicated key in kEnUsEntries would lower
    // the count.
    EXPECT_EQ(expected.size(), 527);
    const QStringList keys = catalog->keys();
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), expected);
}

TEST_F(EnUsCatalogTest, HoldsEachTextExactly) {
    const auto catalog = enUs();
    for (const auto& entry : kEnUsEntries) {
        const auto text = catalog->evaluate(QString::fromLatin1(entry.key));
        ASSERT_TRUE(text) << entry.key;
        EXPECT_FALSE(text->isEmpty()) << entry.key;
        // Entries without a text are checked only for being present and nonempty. For the rest,
        // textDifference must report nothing.
        if (entry.text) {
            EXPECT_EQ(test::textDifference(*text, QString::fromUtf16(entry.text)), std::string()) << entry.key;
        }
    }
}

TEST_F(EnUsCatalogTest, OnlyTheSixArgumentMessagesHavePlaceholders) {
    const QHash<QString, QSet<int>> arguments{
        {QStringLiteral("DMATextSmall"), {0, 1}},       {QStringLiteral("exportMultipleCodes"), {0}},
        {QStringLiteral("formContactSubject"), {0, 1}}, {QStringLiteral("qrUnsupportedCharacterError"), {0}},
        {QStringLiteral("resultMonths"), {0}},          {QStringLiteral("searchingForBarcode"), {0}}};
    const auto catalog = enUs();
    // Walks every catalog key. arguments.value gives an empty set for keys missing from the hash,
    // so every other message must contain no placeholder at all.
    for (const QString& key : catalog->keys())
        EXPECT_EQ(placeholders(*catalog->evaluate(key)), arguments.value(key)) << key.toStdString();
}

// Numbers are inserted as they are, so resultMonths(1) reads 1 Months. An empty argument leaves
// <b></b>, or a subject ending in UserID: and a space.
TEST_F(EnUsCatalogTest, ArgumentMessagesPutTheirArgumentsInPlace) {
    const struct {
        QString actual;
        QString expected;
    } cases[] = {
        {s->exportMultipleCodes(0), QStringLiteral("Codes (0)")},
        {s->exportMultipleCodes(1), QStringLiteral("Codes (1)")},
        {s->exportMultipleCodes(1234), QStringLiteral("Codes (1234)")},
        {s->resultMonths(1), QStringLiteral("1 Months")},
        {s->resultMonths(12), QStringLiteral("12 Months")},
        {s->searchingForBarcode({}), QStringLiteral("Searching <b></b> code in our database of +310M products")},
        {s->searchingForBarcode(QStringLiteral("4006381333931")),
         QStringLiteral("Searching <b>4006381333931</b> code in our database of +310M products")},
        {s->qrUnsupportedCharacterError(QStringLiteral("€")), QStringLiteral("The \"€\" character is not supported")},
        {s->formContactSubject(QStringLiteral("Other"), QStringLiteral("abc")),
         QStringLiteral("Support for Tivora (iOS) - Other - UserID: abc")},
        {s->formContactSubject(QStringLiteral("Other"), {}), QStringLiteral("Support for Tivora (iOS) - Other - UserID: ")},
        // What an argument brings in is not read as a placeholder.
        {s->formContactSubject(QStringLiteral("{1}"), QStringLiteral("x")),
         QStringLiteral("Support for Tivora (iOS) - {1} - UserID: x")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST_F(EnUsCatalogTest, ConsentTextLinksToTheWebsitePages) {
    const QString key = QStringLiteral("website_url");
    ServiceConfiguration::instance().setOverride(key, QStringLiteral("https://tivora.example/"));
    const QString text = s->DMATextSmall();
    // The override is cleared before the check rather than after it, so the shared configuration
    // is restored for later tests whatever the result.
    ServiceConfiguration::instance().setOverride(key, {});
    EXPECT_EQ(text, QStringLiteral("By tapping 'Continue', you agree to our "
                                   "<a href=\"https://tivora.example/terms-of-use\">Terms of Use</a> and affirm you "
                                   "have reviewed our <a href=\"https://tivora.example/privacy-policy\">Privacy "
                                   "Policy</a>."));
}

// Intl::message with one argument uses the text itself as the key. nutriScoreF, which the catalog
// lacks, comes back unchanged.
TEST_F(EnUsCatalogTest, ComputedKeysAreLookedUpByTextAlone) {
    EXPECT_EQ(Intl::message(QStringLiteral("nutrientInformationSugarsHigh")), QStringLiteral("Sugar in high quantity"));
    EXPECT_EQ(Intl::message(QStringLiteral("nova4")), QStringLiteral("Ultra processed foods"));
    EXPECT_EQ(Intl::message(QStringLiteral("nutriScoreF")), QStringLiteral("nutriScoreF"));
}

TEST_F(EnUsCatalogTest, KeysDifferingInCaseAreSeparateEntries) {
    EXPECT_EQ(s->CreateCodeTitle(), QStringLiteral("QR code"));
    EXPECT_EQ(s->createCodeTitle(), QStringLiteral("Create Code"));
    // No entry matches the upper-cased key, so the fallback is returned; the lookup does not fold
    // case.
    EXPECT_EQ(Intl::message(QStringLiteral("fallback"), QStringLiteral("CREATECODETITLE")), QStringLiteral("fallback"));
}

}  // namespace

/*
 * Checks each catalog's texts against its CatalogRules by value: exact texts, fixed beginnings,
 * the tag skeletons of help lists, that loading a locale through S serves every property from the
 * catalog, and that argument messages give the expected strings. SetUp looks the catalog up by
 * exact locale name. load() resets Intl before S::load and waits for the result, and TearDown
 * resets Intl again, so no loaded locale carries into the next test. Texts are compared through
 * test::textDifference, whose result must be an empty string.
 */
#include "core/config/service_configuration.h"
#include "resources/l10n/catalog_registry.h"
#include "resources/l10n/intl.h"
#include "resources/l10n/s.h"
#include "support/wait_for.h"
#include "ui/l10n/catalogs/all_catalog_rules.h"
#include "ui/l10n/locale_of.h"
#include "ui/l10n/text_difference.h"

#include <QMetaProperty>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class CatalogTextTest : public ::testing::TestWithParam<const CatalogRules*> {
protected:
    void SetUp() override {
        catalog = CatalogRegistry::findExact(QString::fromLatin1(GetParam()->localeName));
        ASSERT_TRUE(catalog) << GetParam()->localeName;
    }

    // Runs after every test, including those that never called load().
    void TearDown() override { Intl::reset(); }

    std::shared_ptr<S> load() const {
        Intl::reset();
        // Resetting first makes S::load set up the locale this test asks for.
        return test::waitFor(S::load(test::localeOf(QString::fromLatin1(GetParam()->localeName))));
    }

    std::shared_ptr<const MessageLookup> catalog;
};

TEST_P(CatalogTextTest, HoldsEveryFixedTextExactly) {
    for (const ExactText& entry : GetParam()->exactTexts) {
        const auto text = catalog->evaluate(QString::fromLatin1(entry.key));
        ASSERT_TRUE(text) << entry.key;
        // Any non-empty result from textDifference fails, and the key is named in the failure.
        EXPECT_EQ(test::textDifference(*text, QString::fromUtf16(entry.text)), std::string()) << entry.key;
    }
}

TEST_P(CatalogTextTest, BeginsTextsAsFixed) {
    for (const ExactText& entry : GetParam()->beginnings) {
        const auto text = catalog->evaluate(QString::fromLatin1(entry.key));
        ASSERT_TRUE(text) << entry.key;
        const QString beginning = QString::fromUtf16(entry.text);
        // The text must be strictly longer, so the catalog's own words have to follow the fixed
        // beginning.
        EXPECT_GT(text->size(), beginning.size()) << entry.key;
        EXPECT_EQ(test::textDifference(text->left(beginning.size()), beginning), std::string()) << entry.key;
    }
}

TEST_P(CatalogTextTest, HelpListsHaveTheirItems) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    for (const HelpList& list : GetParam()->helpLists) {
        // For example, 2 items expect "<p></p><ul><li><p></p></li><li><p></p></li></ul>". Only
        // tags are compared; the text between them is dropped.
        QString expected = QStringLiteral("<p></p><ul>");
        for (int i = 0; i < list.items; ++i)
            expected += QStringLiteral("<li><p></p></li>");
        expected += QStringLiteral("</ul>");
        QString skeleton;
        // A missing key evaluates to an empty text, whose empty skeleton fails against the
        // expected one.
        for (const auto& match : tag.globalMatch(catalog->evaluate(QString::fromLatin1(list.key)).value_or(QString())))
            skeleton += match.captured();
        EXPECT_EQ(skeleton, expected) << list.key;
    }
}

TEST_P(CatalogTextTest, LoadingTheLocaleMakesEveryTextComeFromTheCatalog) {
    const auto s = load();
    const QMetaObject* meta = s->metaObject();
    // propertyOffset skips the properties S inherits from QObject, such as objectName, so only S's
    // own texts are read.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QString key = QString::fromLatin1(meta->property(i).name());
        // Its text takes the configured website, so it is checked in the argument test with a set
        // override.
        if (key == QStringLiteral("DMATextSmall"))
            continue;
        EXPECT_EQ(meta->property(i).read(s.get()).toString(), catalog->evaluate(key).value_or(QString()))
            << key.toStdString();
    }
}

TEST_P(CatalogTextTest, ArgumentMessagesInsertTheirArgumentsAsGiven) {
    const auto s = load();
    const QString website = QStringLiteral("website_url");
    // The override stays in place only around the DMATextSmall call, then is set back to an empty
    // value before the other calls.
    ServiceConfiguration::instance().setOverride(website, QStringLiteral("https://tivora.example/"));
    const QString consent = s->DMATextSmall();
    ServiceConfiguration::instance().setOverride(website, {});

    const ArgumentTexts& expected = GetParam()->arguments;
    // Each case pairs a readable label for failures with the actual result and the expected text
    // from the rules.
    const struct {
        const char* call;
        QString actual;
        const char16_t* expected;
    } cases[] = {
        {"exportMultipleCodes(1000)", s->exportMultipleCodes(1000), expected.codes1000},
        {"resultMonths(1)", s->resultMonths(1), expected.months1},
        {"formContactSubject(Other)", s->formContactSubject(QStringLiteral("Other"), QStringLiteral("id-7")),
         expected.subjectOther},
        {"formContactSubject(no id)", s->formContactSubject(QStringLiteral("Technical issue"), {}),
         expected.subjectNoId},
        {"qrUnsupportedCharacterError(&)", s->qrUnsupportedCharacterError(QStringLiteral("&")), expected.ampersand},
        {"searchingForBarcode()", s->searchingForBarcode({}), expected.searchingNothing},
        {"searchingForBarcode(markup)", s->searchingForBarcode(QStringLiteral("<i>1</i>")), expected.searchingMarkup},
        {"DMATextSmall()", consent, expected.consent},
    };
    // Every case is checked even after one fails, because EXPECT does not stop the loop.
    for (const auto& c : cases)
        EXPECT_EQ(test::textDifference(c.actual, QString::fromUtf16(c.expected)), std::string()) << c.call;
}

// One instance per rules entry, named by its locale.
INSTANTIATE_TEST_SUITE_P(Catalogs, CatalogTextTest, ::testing::ValuesIn(kAllCatalogRules),
                         [](const auto& info) { return std::string(info.param->localeName); });

}  // namespace

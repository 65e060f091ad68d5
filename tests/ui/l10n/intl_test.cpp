/*
 * Exercises Intl's global lookup. It covers the English fallback before any catalog exists, and
 * lookup by key or by text once a composite lookup and a locale are installed. It also covers
 * locale-name normalisation, one registration per locale, and CatalogRegistry::initializeMessages.
 * Each test resets Intl both before and after, because the default locale and the registered
 * catalogs are static state shared across tests.
 */
#include "resources/l10n/catalog_registry.h"
#include "resources/l10n/intl.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

// Builds the same two-entry catalog for any name. greeting is a plain key, while Hello is an
// English text used as its own key, so both lookup paths can be exercised.
std::shared_ptr<const MessageLookup> catalogOf(const QString& localeName) {
    return std::make_shared<const MessageLookup>(
        localeName, QHash<QString, QString>{{QStringLiteral("greeting"), QStringLiteral("Hallo")},
                                            {QStringLiteral("Hello"), QStringLiteral("Hallo!")}});
}

class IntlTest : public ::testing::Test {
protected:
    void SetUp() override { Intl::reset(); }
    void TearDown() override { Intl::reset(); }
};

TEST_F(IntlTest, AnswersTheEnglishTextUntilACatalogIsInstalled) {
    EXPECT_EQ(Intl::defaultLocale(), QStringLiteral("en_US"));
    EXPECT_EQ(Intl::message(QStringLiteral("Scanner"), QStringLiteral("scanner")), QStringLiteral("Scanner"));
}

TEST_F(IntlTest, LooksUpByKeyOrByTheTextItself) {
    Intl::installCompositeLookup();
    Intl::addLocale(QStringLiteral("xx_XX"), catalogOf);
    Intl::setDefaultLocale(QStringLiteral("xx_XX"));
    EXPECT_EQ(Intl::message(QStringLiteral("Hello"), QStringLiteral("greeting")), QStringLiteral("Hallo"));
    EXPECT_EQ(Intl::message(QStringLiteral("Hello")), QStringLiteral("Hallo!"));
    // A key missing from the catalog falls back to the given text, Bye. nova4 used as text alone
    // is also missing, so it returns itself.
    EXPECT_EQ(Intl::message(QStringLiteral("Bye"), QStringLiteral("farewell")), QStringLiteral("Bye"));
    EXPECT_EQ(Intl::message(QStringLiteral("nova4")), QStringLiteral("nova4"));
    // A name the platform writes differently still finds the catalog.
    Intl::setDefaultLocale(QStringLiteral("xx_XX_POSIX"));
    EXPECT_EQ(Intl::message(QStringLiteral("Hello"), QStringLiteral("greeting")), QStringLiteral("Hallo"));
}

TEST_F(IntlTest, ALookupBeforeRegistrationDoesNotOutliveIt) {
    Intl::installCompositeLookup();
    Intl::setDefaultLocale(QStringLiteral("xx_XX"));
    // Before addLocale the lookup misses and returns Hello. The Hallo that follows shows the miss
    // was not remembered.
    EXPECT_EQ(Intl::message(QStringLiteral("Hello"), QStringLiteral("greeting")), QStringLiteral("Hello"));
    Intl::addLocale(QStringLiteral("xx_XX"), catalogOf);
    EXPECT_EQ(Intl::message(QStringLiteral("Hello"), QStringLiteral("greeting")), QStringLiteral("Hallo"));
}

TEST_F(IntlTest, RegistersALocaleOnceUnderItsNameAndCanonicalName) {
    Intl::installCompositeLookup();
    int found = 0;
    QString askedFor;
    const auto finder = [&](const QString& name) {
        ++found;
        askedFor = name;
        return catalogOf(name);
    };
    Intl::addLocale(QStringLiteral("xx-yy"), finder);
    Intl::addLocale(QStringLiteral("xx-yy"), finder);
    // The second addLocale with the same name never calls the finder again, and its single call
    // received the canonical xx_YY.
    EXPECT_EQ(found, 1);
    EXPECT_EQ(askedFor, QStringLiteral("xx_YY"));
    // Both spellings resolve to the one registered catalog.
    for (const char* name : {"xx-yy", "xx_YY"}) {
        Intl::setDefaultLocale(QString::fromLatin1(name));
        EXPECT_EQ(Intl::message(QStringLiteral("Hello"), QStringLiteral("greeting")), QStringLiteral("Hallo")) << name;
    }
}

TEST_F(IntlTest, InitializingMessagesNeedsARegistryName) {
    // tlh is not a registry name, so initialisation reports failure and en_US messages stay
    // untranslated.
    EXPECT_FALSE(test::waitFor(CatalogRegistry::initializeMessages(QStringLiteral("tlh"))));
    Intl::setDefaultLocale(QStringLiteral("en_US"));
    EXPECT_EQ(Intl::message(QStringLiteral("nova4")), QStringLiteral("nova4"));

    EXPECT_TRUE(test::waitFor(CatalogRegistry::initializeMessages(QStringLiteral("en-us"))));
    // Initialising again under the canonical name of an already initialised locale still reports
    // success.
    EXPECT_TRUE(test::waitFor(CatalogRegistry::initializeMessages(QStringLiteral("en_US"))));
    EXPECT_EQ(Intl::message(QStringLiteral("nova4")), QStringLiteral("Ultra processed foods"));
}

}  // namespace

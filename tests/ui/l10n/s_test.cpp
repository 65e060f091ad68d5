/*
 * Tests S, the accessor object for every app text. S::load sets Intl's default locale from a
 * LocaleId and makes a fresh S current. Each accessor asks Intl for its own key, fills the
 * arguments in order, and falls back to the en_US text when the current catalog lacks the key.
 * Helpers install a throwaway "xx_XX" catalog through Intl, and the fixture resets Intl after each
 * test so no catalog leaks into the next.
 */
#include "core/di/configure_dependencies.h"
#include "resources/l10n/catalog_registry.h"
#include "resources/l10n/intl.h"
#include "resources/l10n/s.h"
#include "support/wait_for.h"

#include <QMetaProperty>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The bundled en_US catalog, which the tests use as the reference English texts.
std::shared_ptr<const MessageLookup> enUs() {
    return CatalogRegistry::findExact(QStringLiteral("en_US"));
}

// Every property of S, by name, with its current text.
QHash<QString, QString> propertyTexts(const S& s) {
    // The loop starts at propertyOffset, so QObject's own properties such as objectName are left
    // out and only S's texts are read.
    QHash<QString, QString> texts;
    const QMetaObject* meta = s.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        texts.insert(QString::fromLatin1(meta->property(i).name()), meta->property(i).read(&s).toString());
    return texts;
}

// Installs a catalog of the given texts as the current locale "xx_XX".
void useCatalog(QHash<QString, QString> messages) {
    // The order matters. The reset clears earlier locales, the composite lookup must be installed
    // before addLocale, and the default is set only after the locale is registered.
    Intl::reset();
    Intl::installCompositeLookup();
    Intl::addLocale(QStringLiteral("xx_XX"), [&messages](const QString& name) {
        return std::make_shared<const MessageLookup>(name, messages);
    });
    Intl::setDefaultLocale(QStringLiteral("xx_XX"));
}

// TearDown resets Intl so that a catalog installed by one test cannot answer in the next.
class STest : public ::testing::Test {
protected:
    void TearDown() override { Intl::reset(); }

    // Blocks until the asynchronous S::load finishes and returns the S it produced.
    static std::shared_ptr<S> load(const char* language, const char* script, std::optional<QString> country) {
        return test::waitFor(S::load(LocaleId{QString::fromLatin1(language), QString::fromLatin1(script), country}));
    }
};

// A country that is present but empty and a missing country both give the bare language name, "de"
// and "en".
TEST_F(STest, LoadingNamesTheLocaleAndMakesANewCurrentS) {
    const struct {
        const char* language;
        const char* script;
        std::optional<QString> country;
        const char* name;
    } cases[] = {
        {"en", "", QStringLiteral("US"), "en_US"},
        {"zh", "Hans", std::nullopt, "zh_Hans"},
        {"zh", "Hant", std::nullopt, "zh_Hant"},
        {"de", "", QString(), "de"},  // a country that is present but empty
        {"en", "", std::nullopt, "en"},
    };
    for (const auto& c : cases) {
        const auto loaded = load(c.language, c.script, c.country);
        EXPECT_EQ(Intl::defaultLocale(), QString::fromLatin1(c.name));
        EXPECT_EQ(S::current(), loaded);
    }
    // Two loads of the same locale give two distinct S objects, so a load never reuses the current
    // one.
    EXPECT_NE(load("en", "", QStringLiteral("US")), load("en", "", QStringLiteral("US")));
}

TEST_F(STest, AccessorsAnswerTheEnglishTextsWhileNoCatalogApplies) {
    Intl::reset();
    const auto s = load("de", "", QString());  // no catalog: the lookup stays as at start
    const auto english = enUs();
    const auto texts = propertyTexts(*s);
    EXPECT_EQ(texts.size(), 496);
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (it.key() == QLatin1String("DMATextSmall"))
            continue;
        EXPECT_EQ(it.value(), english->evaluate(it.key())) << it.key().toStdString();
    }
    EXPECT_EQ(s->exportMultipleCodes(3), QStringLiteral("Codes (3)"));
}

// Builds a catalog whose text for each key is the key followed by the English text's placeholders.
// For example, the English "Codes ({0})" becomes "exportMultipleCodes {0}", so
// exportMultipleCodes(-7) returns "exportMultipleCodes -7". Each output therefore shows which key
// an accessor asked for and the order of its arguments.
TEST_F(STest, EveryAccessorAsksForItsOwnKeyWithItsArgumentsInOrder) {
    const auto s = load("en", "", QStringLiteral("US"));
    // Each text names its key and keeps the placeholders of the English text.
    static const QRegularExpression placeholder(QStringLiteral("\\{\\d+\\}"));
    QHash<QString, QString> named;
    const auto english = enUs();
    for (const QString& key : english->keys()) {
        QString text = key;
        for (const auto& match : placeholder.globalMatch(*english->evaluate(key)))
            text += QLatin1Char(' ') + match.captured();
        named.insert(key, text);
    }
    useCatalog(named);

    // `s` was loaded before useCatalog, so its accessors read the catalog current at call time
    // rather than one fixed at load.
    const auto texts = propertyTexts(*s);
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (it.key() != QLatin1String("DMATextSmall")) {
            EXPECT_EQ(it.value(), it.key());
        }
    }
    EXPECT_TRUE(s->DMATextSmall().endsWith(QStringLiteral("/terms-of-use /privacy-policy")));
    EXPECT_EQ(s->exportMultipleCodes(-7), QStringLiteral("exportMultipleCodes -7"));
    EXPECT_EQ(s->formContactSubject(QStringLiteral("r"), QStringLiteral("u")), QStringLiteral("formContactSubject r u"));
    EXPECT_EQ(s->qrUnsupportedCharacterError(QStringLiteral("<")), QStringLiteral("qrUnsupportedCharacterError <"));
    EXPECT_EQ(s->resultMonths(6), QStringLiteral("resultMonths 6"));
    EXPECT_EQ(s->searchingForBarcode(QStringLiteral("123")), QStringLiteral("searchingForBarcode 123"));
}

// The catalog has only "scanner", so history and exportMultipleCodes fall back to English. The
// English fallback still fills the argument.
TEST_F(STest, AKeyTheCatalogLacksAnswersTheEnglishText) {
    const auto s = load("en", "", QStringLiteral("US"));
    useCatalog({{QStringLiteral("scanner"), QStringLiteral("Skanner")}});
    EXPECT_EQ(s->scanner(), QStringLiteral("Skanner"));
    EXPECT_EQ(s->history(), QStringLiteral("History"));
    EXPECT_EQ(s->exportMultipleCodes(2), QStringLiteral("Codes (2)"));
    // Computed keys have no English text of their own: the key stands in.
    EXPECT_EQ(Intl::message(QStringLiteral("nova4")), QStringLiteral("nova4"));
}

// The service locator hands out whichever S is current, so it follows each later load without
// being reconfigured.
TEST_F(STest, TheContainerAnswersTheCurrentS) {
    ServiceLocator locator;
    test::waitFor(initServiceLocator(locator));
    const auto first = load("en", "", QStringLiteral("US"));
    EXPECT_EQ(locator.get<S>(), first);
    const auto second = load("zh", "Hant", std::nullopt);
    EXPECT_EQ(locator.get<S>(), second);
}

}  // namespace

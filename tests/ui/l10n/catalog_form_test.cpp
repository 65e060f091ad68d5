/*
 * Checks that every catalog in kAllCatalogRules keeps the form of en_US's texts: which keys stay
 * English, how form hints begin, the markup tags, line breaks, footnote stars, blanks at the ends,
 * forbidden quotation characters and where the product is named. SetUp looks up both catalogs by
 * exact locale name, and a fatal failure there skips the test body, so the tests can dereference
 * english and catalog. forEachFixedText walks en_US's keys, skips the argument messages and hands
 * each check the catalog's text beside English's. The tests that loop over english->keys()
 * themselves also reach the argument keys. Exceptions come from CatalogRules fields, which keySet
 * turns into sets.
 */
#include "resources/l10n/catalog_registry.h"
#include "ui/l10n/catalogs/all_catalog_rules.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Keys of the messages that take arguments. forEachFixedText skips them, so the fixed-text checks
// never see them. Each name has to match an en_US key exactly, or that text is checked as fixed.
const QStringList kArgumentKeys{QStringLiteral("DMATextSmall"),       QStringLiteral("exportMultipleCodes"),
                                QStringLiteral("formContactSubject"), QStringLiteral("qrUnsupportedCharacterError"),
                                QStringLiteral("resultMonths"),       QStringLiteral("searchingForBarcode")};

// Turns a rules table of key names into a set for lookups. Duplicates collapse into one entry, and
// an empty span gives an empty set.
QSet<QString> keySet(std::span<const char* const> keys) {
    QSet<QString> set;
    for (const char* key : keys)
        set.insert(QString::fromLatin1(key));
    return set;
}

// Every markup tag in the order it appears, each running from '<' to the next '>'. For example,
// "<b>Hi</b> <i>x" gives ["<b>", "</b>", "<i>"]; a '<' with no later '>' is not matched.
QStringList tags(const QString& text) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QStringList found;
    for (const auto& match : tag.globalMatch(text))
        found.append(match.captured());
    return found;
}

// Each line feed or line separator with the character after it, so a footnote's star is kept too.
QStringList lineBreaks(const QString& text) {
    QStringList found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // At the last character, mid(i + 1, 1) is empty, so a break that ends the text is listed
        // without a star. For example, "a\n*b\nc" gives ["\n*", "\n"].
        if (text.at(i) == QLatin1Char('\n') || text.at(i) == QChar(0x2028))
            found.append(text.mid(i, 1) + (text.mid(i + 1, 1) == QStringLiteral("*") ? QStringLiteral("*") : QString()));
    }
    return found;
}

// A blank for ends() is any character QChar::isSpace accepts, with U+2028 named as well.
bool isBlank(QChar c) {
    return c.isSpace() || c == QChar(0x2028);
}

// The blanks a text starts and ends with, as "start|end".
QString ends(const QString& text) {
    // An all-blank text stops end at start, so it lands wholly on the left. For example, "  "
    // gives "  |" and " a\n" gives " |\n".
    qsizetype start = 0;
    while (start < text.size() && isBlank(text.at(start)))
        ++start;
    qsizetype end = text.size();
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.left(start) + QLatin1Char('|') + text.mid(end);
}

// The parameter points into kAllCatalogRules, and each instance checks one catalog against en_US.
class CatalogFormTest : public ::testing::TestWithParam<const CatalogRules*> {
protected:
    void SetUp() override {
        english = CatalogRegistry::findExact(QStringLiteral("en_US"));
        catalog = CatalogRegistry::findExact(QString::fromLatin1(GetParam()->localeName));
        ASSERT_TRUE(english);
        ASSERT_TRUE(catalog) << GetParam()->localeName;
    }

    // Every fixed text of the catalog with en_US's text for its key.
    template <typename Check>
    void forEachFixedText(Check check) const {
        // Walks en_US's keys, so a key that exists only in the catalog is never checked here.
        for (const QString& key : english->keys()) {
            if (kArgumentKeys.contains(key))
                continue;
            const auto text = catalog->evaluate(key);
            // ASSERT returns from forEachFixedText alone, so the walk ends at the first en_US key
            // the catalog cannot evaluate.
            ASSERT_TRUE(text) << key.toStdString();
            check(key, *text, *english->evaluate(key));
        }
    }

    // Both catalogs are set by SetUp before any test body runs.
    std::shared_ptr<const MessageLookup> english;
    std::shared_ptr<const MessageLookup> catalog;
};

TEST_P(CatalogFormTest, KeepsEnglishTextsOnlyInTheListedKeys) {
    // The keys that stay English are this catalog's englishKeys, plus the names every catalog
    // keeps, minus those this catalog translates. Any other fixed text must differ from en_US's.
    const QSet<QString> englishKeys =
        keySet(GetParam()->englishKeys) + (keySet(kNamesKeptInEveryCatalog) - keySet(GetParam()->namesTranslated));
    // A misspelled key in the rules would otherwise never match and pass unnoticed.
    for (const QString& key : englishKeys)
        EXPECT_TRUE(english->keys().contains(key)) << "not a key: " << key.toStdString();
    forEachFixedText([&](const QString& key, const QString& text, const QString& englishText) {
        if (englishKeys.contains(key)) {
            EXPECT_EQ(text, englishText) << key.toStdString();
        } else {
            EXPECT_NE(text, englishText) << key.toStdString() << " is not translated";
        }
    });
}

TEST_P(CatalogFormTest, HintsWithAnExampleBeginAlike) {
    // A hint may begin with either of up to two prefixes from the rules.
    QStringList prefixes{QString::fromUtf16(GetParam()->hintPrefix)};
    if (GetParam()->otherHintPrefix)
        prefixes.append(QString::fromUtf16(GetParam()->otherHintPrefix));
    // A hint the exact-text table fixes may begin otherwise (a catalog's barcode forms have their own word).
    QSet<QString> fixed;
    // Keys in the exact-text table are left out, because their whole wording is fixed elsewhere.
    for (const ExactText& entry : GetParam()->exactTexts)
        fixed.insert(QString::fromLatin1(entry.key));
    int hints = 0;
    forEachFixedText([&](const QString& key, const QString& text, const QString& englishText) {
        // Only texts whose English begins with "e.g" count as hints with an example.
        if (!englishText.startsWith(QStringLiteral("e.g")) || fixed.contains(key))
            return;
        ++hints;
        const auto prefix = std::find_if(prefixes.cbegin(), prefixes.cend(),
                                         [&](const QString& p) { return text.startsWith(p); });
        // Inside the lambda, ASSERT returns from this one key only, so the remaining hints are
        // still checked.
        ASSERT_NE(prefix, prefixes.cend()) << key.toStdString();
        // The text must be longer than the prefix, so a hint has to carry more than its opening
        // word.
        EXPECT_GT(text.size(), prefix->size()) << key.toStdString();
    });
    // At least one hint has to be found, or the test would pass without checking anything.
    EXPECT_GT(hints, 0);
}

TEST_P(CatalogFormTest, KeepsTheMarkupOfEnglish) {
    const QSet<QString> differing = keySet(GetParam()->markupDiffers);
    for (const QString& key : english->keys()) {
        if (differing.contains(key))
            continue;
        // The ordered tag lists are compared, so a dropped, added or reordered tag fails. Any text
        // inside a tag counts too.
        EXPECT_EQ(tags(*catalog->evaluate(key)), tags(*english->evaluate(key))) << key.toStdString();
    }
}

TEST_P(CatalogFormTest, KeepsTheLineBreaksOfEnglish) {
    const QSet<QString> differing = keySet(GetParam()->lineBreaksDiffer);
    for (const QString& key : english->keys()) {
        if (differing.contains(key))
            continue;
        // Compares each break together with any star that follows it, so moving a footnote star
        // off its line shows as a difference.
        EXPECT_EQ(lineBreaks(*catalog->evaluate(key)), lineBreaks(*english->evaluate(key))) << key.toStdString();
    }
}

TEST_P(CatalogFormTest, KeepsTheFootnoteStarsOfEnglish) {
    for (const QString& key : english->keys())
        EXPECT_EQ(catalog->evaluate(key)->count(QLatin1Char('*')), english->evaluate(key)->count(QLatin1Char('*')))
            << key.toStdString();
}

TEST_P(CatalogFormTest, KeepsTheBlanksAtTheEndsOfEnglish) {
    const QSet<QString> differing = keySet(GetParam()->endsDiffer);
    for (const QString& key : english->keys()) {
        if (differing.contains(key))
            continue;
        // Only the runs of blanks at each end are compared; what lies between them may differ
        // freely.
        EXPECT_EQ(ends(*catalog->evaluate(key)), ends(*english->evaluate(key))) << key.toStdString();
    }
}

TEST_P(CatalogFormTest, UsesOnlyTheCatalogsQuotationMarksAndApostrophes) {
    // The string is built with an explicit length from the UTF-16 view, so it needs no terminator.
    const QString forbidden = QString::fromUtf16(GetParam()->forbiddenCharacters.data(),
                                                 qsizetype(GetParam()->forbiddenCharacters.size()));
    const QSet<QString> allowed = keySet(GetParam()->forbiddenCharactersAllowedIn);
    forEachFixedText([&](const QString& key, const QString& text, const QString&) {
        if (allowed.contains(key))
            return;
        for (const QChar c : forbidden)
            EXPECT_FALSE(text.contains(c)) << key.toStdString() << " holds U+" << std::hex << unsigned(c.unicode());
    });
}

TEST_P(CatalogFormTest, NamesTheProductWhereEnglishDoes) {
    // The product name that a text must hold exactly where en_US's text holds it.
    const QString product = QStringLiteral("Tivora");
    forEachFixedText([&](const QString& key, const QString& text, const QString& englishText) {
        // Only whether the name is present is compared, not how many times it appears.
        EXPECT_EQ(text.contains(product), englishText.contains(product)) << key.toStdString();
    });
}

// Names each instance by its locale, e.g. Catalogs/CatalogFormTest.KeepsTheMarkupOfEnglish/fr_FR.
// Googletest names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogs, CatalogFormTest, ::testing::ValuesIn(kAllCatalogRules),
                         [](const auto& info) { return std::string(info.param->localeName); });

}  // namespace

/*
 * Checks every JSON catalog in the resource folder against en_US. Each must have a registered
 * locale, the same keys in the same order with none repeated, non-empty texts, and the same {n}
 * placeholders as the English text. Keys are read by a small hand-written scanner instead of a
 * JSON reader, so that a repeated key is still counted.
 */
#include "resources/l10n/catalog_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// A Qt resource path, so the catalogs are read from the files built into the program.
const QString kCatalogFolder = QStringLiteral(":/app/resources/l10n");

// The keys of a flat catalog file in file order, read by hand: a JSON reader keeps only the last
// of two equal keys and so hides the duplicate. Empty when the file is not a flat object of texts.
QStringList keysInFileOrder(const QString& json) {
    // The cursor i is shared by both lambdas and only moves forward.
    QStringList keys;
    qsizetype i = 0;
    const auto skipSpace = [&] {
        while (i < json.size() && json.at(i).isSpace())
            ++i;
    };
    // A backslash skips the next character, so an escaped quote does not end the text. The escapes
    // are kept raw, not unescaped, and text that never closes gives false.
    const auto readText = [&](QString* text) {
        if (i >= json.size() || json.at(i) != QLatin1Char('"'))
            return false;
        const qsizetype start = ++i;
        while (i < json.size() && json.at(i) != QLatin1Char('"'))
            i += json.at(i) == QLatin1Char('\\') ? 2 : 1;
        if (i >= json.size())
            return false;
        if (text)
            *text = json.mid(start, i - start);
        ++i;
        return true;
    };
    skipSpace();
    // A file that does not start with an object is rejected, and so is an empty object, because no
    // key follows the brace.
    if (i >= json.size() || json.at(i++) != QLatin1Char('{'))
        return {};
    while (true) {
        skipSpace();
        QString key;
        if (!readText(&key))
            return {};
        skipSpace();
        if (i >= json.size() || json.at(i++) != QLatin1Char(':'))
            return {};
        skipSpace();
        // The value must also be a quoted text, so {"a": 1} gives an empty list.
        if (!readText(nullptr))
            return {};
        keys.append(key);
        skipSpace();
        // A comma must be followed by another key, so a trailing comma before the closing brace
        // rejects the whole file.
        if (i < json.size() && json.at(i) == QLatin1Char(','))
            ++i;
        else if (i < json.size() && json.at(i) == QLatin1Char('}'))
            return keys;
        else
            return {};
    }
}

// Returns empty when the file cannot be opened. keysInFileOrder turns that into an empty list,
// which the ASSERT in the test then reports.
QString fileText(const QString& file) {
    QFile content(QDir(kCatalogFolder).filePath(file));
    if (!content.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(content.readAll());
}

// Collects each distinct {digits} token into a set, so "{0} of {1} {0}" gives {0} and {1}. Order
// and repeats do not count.
QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("\\{\\d+\\}"));
    QSet<QString> found;
    for (const auto& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

TEST(CatalogFilesTest, EveryCatalogHasTheKeysAndArgumentsOfEnUs) {
    const auto english = CatalogRegistry::findExact(QStringLiteral("en_US"));
    ASSERT_TRUE(english);
    const QStringList englishKeys = english->keys();
    const QSet<QString> expectedKeys(englishKeys.begin(), englishKeys.end());

    const QStringList files = QDir(kCatalogFolder).entryList({QStringLiteral("*.json")}, QDir::Files);
    EXPECT_TRUE(files.contains(QStringLiteral("en_US.json")));
    const QStringList englishOrder = keysInFileOrder(fileText(QStringLiteral("en_US.json")));
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // "pt_BR.json" gives "pt_BR".
        const QString localeName = QFileInfo(file).completeBaseName();
        EXPECT_TRUE(CatalogRegistry::localeNames().contains(localeName));

        const QStringList keys = keysInFileOrder(fileText(file));
        ASSERT_FALSE(keys.isEmpty()) << "not a flat JSON object of texts";
        const QSet<QString> uniqueKeys(keys.begin(), keys.end());
        EXPECT_EQ(uniqueKeys.size(), keys.size()) << "a key stands twice";
        EXPECT_EQ(uniqueKeys, expectedKeys);
        // en_US.json itself is also in the list, so its own order is compared against itself.
        EXPECT_EQ(keys, englishOrder) << "the keys stand in another order than in en_US.json";

        const auto catalog = CatalogRegistry::findExact(localeName);
        ASSERT_TRUE(catalog);
        for (const QString& key : englishKeys) {
            // Keys that the catalog does not evaluate are skipped here; only the texts that it
            // does return are checked.
            const auto text = catalog->evaluate(key);
            if (!text)
                continue;
            EXPECT_FALSE(text->isEmpty()) << key.toStdString();
            EXPECT_EQ(placeholders(*text), placeholders(*english->evaluate(key))) << key.toStdString();
        }
    }
}

TEST(CatalogFilesTest, HandReadKeysCatchWhatAJsonReaderHides) {
    // The value holds escaped quotes, so the scanner must skip them without ending the value
    // early.
    const QString json = QStringLiteral(R"({ "a": "x \"quoted\"", "b": "y", "a": "z" })");
    EXPECT_EQ(keysInFileOrder(json), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")}));
    // The JSON reader merges the two "a" keys into one, which is why the scanner is needed.
    EXPECT_EQ(QJsonDocument::fromJson(json.toUtf8()).object().size(), 2);
    EXPECT_TRUE(keysInFileOrder(QStringLiteral(R"({"a": 1})")).isEmpty());
}

}  // namespace

#include "resources/l10n/catalog_registry.h"
#include "ui/l10n/catalogs/all_catalog_rules.h"
#include "ui/theme/theme_data.h"

#include <QFont>
#include <QRawFont>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Characters that are laid out rather than drawn: blanks and line breaks.
bool isDrawn(uint c) {
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
        return false;
    default:
        return true;
    }
}

class CatalogGlyphsTest : public ::testing::TestWithParam<const CatalogRules*> {};

// The screens ask for the theme's font; what the platform gives for it must draw every letter.
TEST_P(CatalogGlyphsTest, TheAppsFontDrawsEveryCharacterOfTheCatalog) {
    const QRawFont font = QRawFont::fromFont(QFont(ThemeData{}.fontFamily));
    ASSERT_TRUE(font.isValid());
    const auto catalog = CatalogRegistry::findExact(QString::fromLatin1(GetParam()->localeName));
    ASSERT_TRUE(catalog);
    QSet<uint> missing;
    for (const QString& key : catalog->keys()) {
        for (const uint c : catalog->evaluate(key)->toUcs4()) {
            if (isDrawn(c) && !font.supportsCharacter(c))
                missing.insert(c);
        }
    }
    QStringList named;
    for (const uint c : missing)
        named.append(QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0')).toUpper());
    EXPECT_TRUE(missing.isEmpty()) << font.familyName().toStdString() << " lacks " << named.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Catalogs, CatalogGlyphsTest, ::testing::ValuesIn(kAllCatalogRules),
                         [](const auto& info) { return std::string(info.param->localeName); });

}  // namespace

#include "resources/l10n/catalog_registry.h"
#include "ui/l10n/catalogs/all_catalog_rules.h"
#include "ui/theme/regional_font_families.h"
#include "ui/theme/theme_data.h"

#include <QFile>
#include <QFont>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>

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

QString themeFamilyFor(const char* localeName) {
    return RegionalFontFamilies::familyFor(ThemeData{}.fontFamily, QString::fromLatin1(localeName));
}

// The families, in lower case, that draw the runs of `text` in the font the screens ask for.
std::string drawingFamilies(const QString& family, const QString& text) {
    QTextLayout layout(text, QFont(family));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families.append(run.rawFont().familyName().toLower());
    return families.join(QLatin1Char(',')).toStdString();
}

class CatalogGlyphsTest : public ::testing::TestWithParam<const CatalogRules*> {};

// The screens ask for the theme's font; what the platform gives for it must draw every letter, and
// in Japanese, Korean and Chinese so must the bundled family alone, for hosts without the whole one.
TEST_P(CatalogGlyphsTest, TheAppsFontDrawsEveryCharacterOfTheCatalog) {
    const QRawFont font = QRawFont::fromFont(QFont(themeFamilyFor(GetParam()->localeName)));
    ASSERT_TRUE(font.isValid());
    QRawFont bundled;
    if (const QString file = RegionalFontFamilies::bundledFile(QString::fromLatin1(GetParam()->localeName));
        !file.isEmpty()) {
        QFile data(file);
        ASSERT_TRUE(data.open(QIODevice::ReadOnly)) << file.toStdString();
        bundled.loadFromData(data.readAll(), 16, QFont::PreferDefaultHinting);
        ASSERT_TRUE(bundled.isValid()) << file.toStdString();
    }
    const auto catalog = CatalogRegistry::findExact(QString::fromLatin1(GetParam()->localeName));
    ASSERT_TRUE(catalog);
    QSet<uint> missing;
    for (const QString& key : catalog->keys()) {
        for (const uint c : catalog->evaluate(key)->toUcs4()) {
            if (isDrawn(c) && !(bundled.isValid() ? bundled : font).supportsCharacter(c))
                missing.insert(c);
        }
    }
    QStringList named;
    for (const uint c : missing)
        named.append(QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0')).toUpper());
    EXPECT_TRUE(missing.isEmpty()) << (bundled.isValid() ? bundled : font).familyName().toStdString() << " lacks "
                                   << named.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Catalogs, CatalogGlyphsTest, ::testing::ValuesIn(kAllCatalogRules),
                         [](const auto& info) { return std::string(info.param->localeName); });

TEST(RegionalFontFamiliesTest, HanTakesTheFormsOfTheLocalesRegion) {
    // "Settings" in Japanese, and in Korean in Hangul and in Hanja.
    EXPECT_EQ(drawingFamilies(themeFamilyFor("ja_JP"), QStringLiteral("設定")), "noto sans cjk jp");
    EXPECT_EQ(drawingFamilies(themeFamilyFor("ko_KR"), QStringLiteral("설정")), "noto sans cjk kr");
    EXPECT_EQ(drawingFamilies(themeFamilyFor("ko_KR"), QStringLiteral("設定")), "noto sans cjk kr");
    EXPECT_EQ(RegionalFontFamilies::regionalFamily(QStringLiteral("ja_JP")), QStringLiteral("Noto Sans CJK JP"));
    EXPECT_EQ(RegionalFontFamilies::regionalFamily(QStringLiteral("ko_KR")), QStringLiteral("Noto Sans CJK KR"));
    EXPECT_EQ(themeFamilyFor("fr_FR"), ThemeData{}.fontFamily);
    EXPECT_NE(themeFamilyFor("ja_JP"), themeFamilyFor("ko_KR"));
}

TEST(RegionalFontFamiliesTest, ChineseTakesTheFormsOfItsScript) {
    // "Settings" and "bone" (whose strokes differ between the two scripts' fonts) in each script.
    EXPECT_EQ(drawingFamilies(themeFamilyFor("zh_Hans"), QStringLiteral("设置骨")), "noto sans cjk sc");
    EXPECT_EQ(drawingFamilies(themeFamilyFor("zh_Hant"), QStringLiteral("設定骨")), "noto sans cjk tc");
    EXPECT_EQ(RegionalFontFamilies::regionalFamily(QStringLiteral("zh_Hans")), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(RegionalFontFamilies::regionalFamily(QStringLiteral("zh_Hant")), QStringLiteral("Noto Sans CJK TC"));
    EXPECT_NE(themeFamilyFor("zh_Hans"), themeFamilyFor("zh_Hant"));
    EXPECT_EQ(themeFamilyFor("zh"), ThemeData{}.fontFamily);
    EXPECT_EQ(themeFamilyFor("vi_VN"), ThemeData{}.fontFamily);
}

}  // namespace

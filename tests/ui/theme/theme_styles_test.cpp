/*
 * Pins the values of the light and dark ThemeData: each text style's size, weight and colour,
 * sample component settings for dialogs, buttons, sheets and inputs, and each colour slot
 * ThemeObject offers to QML. It also checks that ThemeObject re-themes on a platform palette
 * change only in system mode, that the bundled Manrope files load and become the application font,
 * and that a character Manrope lacks is still drawn from the bundled symbol font. The palette and
 * font tests change process-wide state through QGuiApplication, and the palette is put back at the
 * end.
 */
#include "application/settings/theme_cubit.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/bundled_fonts.h"
#include "ui/theme/theme_object.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Reduces a colour to its packed ARGB value, so the checks below compare against literals such as
// 0xFFFF6501 including alpha.
QRgb rgba(const QColor& color) {
    return color.rgba();
}

TEST(ThemeStylesTest, EveryTextStyleHasItsSizeWeightAndTheLooksTextColour) {
    struct Style {
        const char* name;
        // A pointer to member lets one table address the same style in both textTheme and
        // primaryTextTheme of each look.
        TextStyleData TextThemeData::*field;
        int size;
        int weight;
    };
    // Display, headline and title styles and labelLarge use weight 700; the body styles and
    // labelSmall use 400.
    const Style styles[] = {
        {"displayLarge", &TextThemeData::displayLarge, 56, 700},   {"displayMedium", &TextThemeData::displayMedium, 44, 700},
        {"displaySmall", &TextThemeData::displaySmall, 36, 700},   {"headlineLarge", &TextThemeData::headlineLarge, 32, 700},
        {"headlineMedium", &TextThemeData::headlineMedium, 24, 700}, {"headlineSmall", &TextThemeData::headlineSmall, 20, 700},
        {"titleLarge", &TextThemeData::titleLarge, 16, 700},       {"bodyLarge", &TextThemeData::bodyLarge, 16, 400},
        {"bodyMedium", &TextThemeData::bodyMedium, 14, 400},       {"bodySmall", &TextThemeData::bodySmall, 12, 400},
        {"labelLarge", &TextThemeData::labelLarge, 16, 700},       {"labelSmall", &TextThemeData::labelSmall, 10, 400},
    };
    for (const Style& style : styles) {
        // The ordinary text colour differs per look, 0xFF131415 in light and white in dark, while
        // primaryTextTheme is white in both.
        for (const auto& [theme, colour] : {std::pair{&AppTheme::lightTheme(), 0xFF131415u}, {&AppTheme::darkTheme(), 0xFFFFFFFFu}}) {
            const TextStyleData& text = theme->textTheme.*style.field;
            EXPECT_EQ(text, (TextStyleData{style.size, style.weight, QColor::fromRgba(colour)})) << style.name;
            EXPECT_EQ(theme->primaryTextTheme.*style.field, (TextStyleData{style.size, style.weight, Qt::white}))
                << style.name;
        }
    }
    // One letter spacing of -0.2 applies to every style, and the light theme's family is Manrope.
    EXPECT_EQ(themeLetterSpacing, -0.2);
    EXPECT_EQ(AppTheme::lightTheme().fontFamily, QStringLiteral("Manrope"));
}

TEST(ThemeStylesTest, TheComponentValuesOfBothLooks) {
    const ThemeData& light = AppTheme::lightTheme();
    const ThemeData& dark = AppTheme::darkTheme();

    // Dialog backgrounds are white in light and black in dark, with a 12 px corner radius.
    EXPECT_EQ(rgba(light.dialog.background), 0xFFFFFFFFu);
    EXPECT_EQ(rgba(dark.dialog.background), 0xFF000000u);
    EXPECT_EQ(light.dialog.radius, 12);
    // The kit's light dialogs keep dark text, so it stays readable.
    EXPECT_EQ(light.dialog.title, (TextStyleData{18, 700, QColor::fromRgba(0xFF131415)}));
    EXPECT_EQ(dark.dialog.content, (TextStyleData{14, 400, Qt::white}));

    // Elevated buttons fill with 0xFFFF6501 in light and 0xFFFF8434 in dark; outlined buttons
    // share the light fill colour as a 1 px border.
    EXPECT_EQ(rgba(light.elevatedButton.background), 0xFFFF6501u);
    EXPECT_EQ(rgba(dark.elevatedButton.background), 0xFFFF8434u);
    EXPECT_EQ(rgba(dark.elevatedButton.foreground), 0xFFFFFFFFu);
    EXPECT_EQ(light.elevatedButton.minimumHeight, 44);
    EXPECT_EQ(light.elevatedButton.radius, 8);
    EXPECT_EQ(rgba(dark.outlinedButton.background), 0xFF000000u);
    EXPECT_EQ(rgba(light.outlinedButton.border), 0xFFFF6501u);
    EXPECT_EQ(light.outlinedButton.borderWidth, 1);
    EXPECT_EQ(rgba(light.textButton.foreground), 0xFF131415u);
    EXPECT_EQ(rgba(dark.textButton.foreground), 0xFFFFFFFFu);
    EXPECT_EQ(light.textButton.animationDuration, 0);

    EXPECT_EQ(rgba(light.bottomSheet.background), 0xFFF9F9F9u);
    EXPECT_EQ(rgba(dark.bottomSheet.background), 0xFF131415u);
    // The barrier is checked by alpha within 0.01, since the stored alpha is an integer step and
    // does not give 0.65 exactly.
    EXPECT_NEAR(light.bottomSheet.modalBarrier.alphaF(), 0.65, 0.01);
    EXPECT_NEAR(dark.bottomSheet.modalBarrier.alphaF(), 0.60, 0.01);
    EXPECT_EQ(light.bottomSheet.topRadius, 8);

    EXPECT_EQ(rgba(light.inputDecoration.focusedBorder), 0xFFFF6501u);
    EXPECT_EQ(rgba(light.inputDecoration.enabledBorder), 0xFFCDCDD1u);
    EXPECT_EQ(rgba(dark.inputDecoration.enabledBorder), 0xFF4E5155u);
    EXPECT_EQ(light.inputDecoration.hint, (TextStyleData{14, 400, QColor::fromRgba(0xFFCDCDD1)}));
    EXPECT_EQ(rgba(dark.inputDecoration.hint.color), 0xFF7D848Cu);
    EXPECT_EQ(light.inputDecoration.horizontalPadding, 12);
    EXPECT_EQ(light.inputDecoration.verticalPadding, 10);
    EXPECT_EQ(light.inputDecoration.gapPadding, 4);
    // The light app bar takes its colour from the scheme's surfaceTint rather than a literal of
    // its own.
    EXPECT_EQ(rgba(light.appBarBackground), rgba(light.colors.surfaceTint));
    EXPECT_EQ(rgba(dark.appBarBackground), 0xFF000000u);
}

TEST(ThemeStylesTest, TheSingletonOffersEverySlotOfTheColourScheme) {
    auto cubit = std::make_shared<ThemeCubit>();
    ThemeObject theme(cubit);
    cubit->setValue(ThemeMode::dark);
    // Names are the QML properties of ThemeObject, read through property(), so a slot missing from
    // QML's view fails with its name.
    const std::pair<const char*, QRgb> slots[] = {
        {"primary", 0xFFFF8434},          {"onPrimary", 0xFFFFFFFF},         {"primaryContainer", 0xFF3B0A00},
        {"onPrimaryContainer", 0xFF8C3801}, {"secondary", 0xFF7484DD},       {"onSecondary", 0xFFFFFFFF},
        {"secondaryContainer", 0xFF1A2870}, {"tertiary", 0xFFFFF4D3},        {"onTertiary", 0xFFFFFEAB},
        {"tertiaryContainer", 0xFF6B6450}, {"error", 0xFFE61C34},            {"onError", 0xFFFDE8EB},
        {"errorContainer", 0xFF610C16},    {"surface", 0xFF000000},          {"onSurface", 0xFFFFFFFF},
        {"surfaceDim", 0xFFEAEAEC},        {"surfaceBright", 0xFF131415},    {"surfaceContainer", 0xFF4E5155},
        {"onSurfaceVariant", 0xFFEAEAEC},  {"outline", 0xFF3A3D40},          {"outlineVariant", 0xFF4E5155},
        {"shadow", 0xFF000000},            {"scrim", 0xFF808489},            {"inverseSurface", 0xFF7D848C},
        {"onInverseSurface", 0xFF898E94},  {"inversePrimary", 0xFFB54801},   {"surfaceTint", 0xFF131415},
    };
    for (const auto& [name, value] : slots)
        EXPECT_EQ(theme.property(name).value<QColor>().rgba(), value) << name;
    // textTheme() gives QML each style as a map keyed by style name, carrying pixelSize and the
    // shared letter spacing.
    const QVariantMap bodyMedium = theme.textTheme().value(QStringLiteral("bodyMedium")).toMap();
    EXPECT_EQ(bodyMedium.value(QStringLiteral("pixelSize")).toInt(), 14);
    EXPECT_EQ(bodyMedium.value(QStringLiteral("letterSpacing")).toDouble(), -0.2);
}

TEST(ThemeStylesTest, APaletteChangeReThemesInSystemModeOnly) {
    auto cubit = std::make_shared<ThemeCubit>();
    ThemeObject theme(cubit);
    // The palette is process-wide, so each change is followed by processing events for it to reach
    // ThemeObject, and the original is restored at the end.
    const QPalette original = QGuiApplication::palette();
    QPalette darkPalette = original;
    darkPalette.setColor(QPalette::Window, Qt::black);
    darkPalette.setColor(QPalette::WindowText, Qt::white);
    QPalette lightPalette = original;
    lightPalette.setColor(QPalette::Window, Qt::white);
    lightPalette.setColor(QPalette::WindowText, Qt::black);
    QGuiApplication::setPalette(lightPalette);
    QCoreApplication::processEvents();

    // The spy starts after the light palette is in place, so only the switch to dark is counted,
    // exactly once.
    QSignalSpy changed(&theme, &ThemeObject::themeChanged);
    EXPECT_FALSE(theme.dark());
    QGuiApplication::setPalette(darkPalette);
    QCoreApplication::processEvents();
    EXPECT_TRUE(theme.dark());
    EXPECT_EQ(changed.count(), 1);

    // The switch from system, now dark, to light can itself signal, so the spy is cleared after
    // it; from then on two palette changes bring no signal and dark() stays false.
    cubit->setValue(ThemeMode::light);
    changed.clear();
    QGuiApplication::setPalette(lightPalette);
    QCoreApplication::processEvents();
    QGuiApplication::setPalette(darkPalette);
    QCoreApplication::processEvents();
    EXPECT_FALSE(theme.dark());
    EXPECT_EQ(changed.count(), 0);
    QGuiApplication::setPalette(original);
}

TEST(ThemeStylesTest, ManropeIsBundledAndBecomesTheApplicationsFont) {
    const QStringList files = BundledFonts::manropeFiles();
    // Five Manrope files and their licence are bundled; load() must make Manrope the application's
    // default font.
    EXPECT_EQ(files.size(), 5);
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/assets/fonts/Manrope-LICENSE.txt")));
    BundledFonts::load();
    EXPECT_EQ(QGuiApplication::font().family(), QStringLiteral("Manrope"));
    for (const QString& file : files) {
        QFile font(file);
        ASSERT_TRUE(font.open(QIODevice::ReadOnly));
        // Each file is added from its bytes and must report the Manrope family, so a file holding
        // another face fails by name.
        const int id = QFontDatabase::addApplicationFontFromData(font.readAll());
        EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Manrope"))) << file.toStdString();
    }
}

// Link titles write "/" as the big solidus (U+29F8), which Manrope lacks: it must not come out as a box.
TEST(ThemeStylesTest, TheBigSolidusOfLinkTitlesDrawsFromTheBundledSymbolFont) {
    BundledFonts::load();
    // One laid-out line with the application font gives glyph runs showing which font each
    // character was drawn from.
    QTextLayout layout(QStringLiteral("example.com\u29F8a"), QGuiApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // Glyph index 0 is the font's missing glyph, drawn as a box, so no run may contain it.
        for (const quint32 glyph : run.glyphIndexes())
            EXPECT_NE(glyph, 0u) << run.rawFont().familyName().toStdString();
    }
    // Not only where the system happens to have a font with it.
    QFile bundled(QStringLiteral(":/assets/fonts/TivoraSymbols-Subset.otf"));
    ASSERT_TRUE(bundled.open(QIODevice::ReadOnly));
    // The raw font is built straight from the resource's bytes at 16 px, independent of the font
    // database.
    const QRawFont symbols(bundled.readAll(), 16);
    EXPECT_TRUE(symbols.supportsCharacter(QChar(0x29F8)));
}

}  // namespace

/*
 * Builds the app's light and dark ThemeData once each and decides which one applies. Each builder
 * sets a theme's role colours and base colours, and completeTheme then derives the text themes,
 * dialog, buttons, bottom sheet and input borders from them. The mode is read from local storage,
 * and when it follows the system, the platform palette decides.
 */
#include "ui/theme/app_theme.h"

#include "domain/preferences/local_storage_service.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// QColor::fromRgba reads the top byte as alpha, so every 0xFF-prefixed value here is fully opaque.
QColor argb(QRgb value) {
    return QColor::fromRgba(value);
}

// The values both looks share, from each one's colours.
void completeTheme(ThemeData& theme, const QColor& background, double barrierOpacity) {
    // Reads theme.colors, text, bottomSheetBackground, inputBorder and hint, so callers must set
    // those first, as both builders do.
    const ColorScheme& colors = theme.colors;
    theme.textTheme = TextThemeData::inColor(theme.text);
    theme.primaryTextTheme = TextThemeData::inColor(argb(0xFFFFFFFF));
    theme.appBarBackground = background;
    // The kit's dialogs are light in the light look, so their texts keep the on-surface colour
    // where white would vanish.
    theme.dialog = {background, 12, {18, 700, colors.onSurface}, {14, 400, colors.onSurface}};
    theme.elevatedButton = {colors.primary, argb(0xFFFFFFFF), Qt::transparent, 0, 44, 8, -1};
    theme.outlinedButton = {background, colors.primary, colors.primary, 1, 44, 8, -1};
    theme.textButton = {Qt::transparent, theme.text, Qt::transparent, 0, 0, 8, 0};
    // The barrier is black at the given opacity: 0.65 in the light look gives an alpha of about
    // 166 of 255, and 0.60 in the dark look about 153.
    QColor barrier = argb(0xFF000000);
    barrier.setAlphaF(barrierOpacity);
    theme.bottomSheet = {theme.bottomSheetBackground, barrier, 8};
    theme.inputDecoration.focusedBorder = colors.primary;
    theme.inputDecoration.enabledBorder = theme.inputBorder;
    theme.inputDecoration.hint = {14, 400, theme.hint};
}

ThemeData buildLight() {
    ThemeData theme;
    // Aggregate initialisation fills ColorScheme's 27 fields in declaration order, so each value's
    // place in this list is its role.
    theme.colors = {
        argb(0xFFFF6501), argb(0xFFFFFFFF), argb(0xFFFFF0E6), argb(0xFFFFCFB0),
        argb(0xFF3048CC), argb(0xFF000000), argb(0xFFEAEDFA),
        argb(0xFFFFEFBE), argb(0xFF3A3D40), argb(0xFFFFFAEB),
        argb(0xFFD1192F), argb(0xFFFFFFFF), argb(0xFFFDE8EB),
        argb(0xFFFFFFFF), argb(0xFF131415), argb(0xFF3A3D40), argb(0xFFF9F9F9), argb(0xFFEAEAEC), argb(0xFF3A3D40),
        argb(0xFFEAEAEC), argb(0xFFCDCDD1), argb(0xFF000000), argb(0xFF898E94),
        argb(0xFFCDCDD1), argb(0xFF5F6368), argb(0xFFFF9855), argb(0xFFFFFFFF),
    };
    theme.scaffoldBackground = argb(0xFFFFFFFF);
    theme.text = argb(0xFF131415);
    theme.bottomSheetBackground = argb(0xFFF9F9F9);
    theme.inputBorder = argb(0xFFCDCDD1);
    theme.hint = argb(0xFFCDCDD1);
    completeTheme(theme, argb(0xFFFFFFFF), 0.65);
    // This is set after completeTheme, which leaves the disabled border untouched.
    theme.inputDecoration.disabledBorder = argb(0xFFEAEAEC);
    return theme;
}

ThemeData buildDark() {
    ThemeData theme;
    // Same 27-field declaration order as the light list.
    theme.colors = {
        argb(0xFFFF8434), argb(0xFFFFFFFF), argb(0xFF3B0A00), argb(0xFF8C3801),
        argb(0xFF7484DD), argb(0xFFFFFFFF), argb(0xFF1A2870),
        argb(0xFFFFF4D3), argb(0xFFFFFEAB), argb(0xFF6B6450),
        argb(0xFFE61C34), argb(0xFFFDE8EB), argb(0xFF610C16),
        argb(0xFF000000), argb(0xFFFFFFFF), argb(0xFFEAEAEC), argb(0xFF131415), argb(0xFF4E5155), argb(0xFFEAEAEC),
        argb(0xFF3A3D40), argb(0xFF4E5155), argb(0xFF000000), argb(0xFF808489),
        argb(0xFF7D848C), argb(0xFF898E94), argb(0xFFB54801), argb(0xFF131415),
    };
    theme.scaffoldBackground = argb(0xFF000000);
    theme.text = argb(0xFFFFFFFF);
    theme.bottomSheetBackground = argb(0xFF131415);
    theme.inputBorder = argb(0xFF4E5155);
    theme.hint = argb(0xFF7D848C);
    completeTheme(theme, argb(0xFF000000), 0.60);
    theme.inputDecoration.disabledBorder = argb(0xFF4E5155);
    return theme;
}

}  // namespace

const ThemeData& AppTheme::lightTheme() {
    // A function-local static, built on first use and then handed out by reference for the rest of
    // the run.
    static const ThemeData theme = buildLight();
    return theme;
}

const ThemeData& AppTheme::darkTheme() {
    static const ThemeData theme = buildDark();
    return theme;
}

bool AppTheme::isDarkMode(const LocalStorageService& storage) {
    return isDark(storedThemeMode(storage));
}

bool AppTheme::isDark(ThemeMode mode) {
    // A value outside the three cases also falls through to the platform check.
    switch (mode) {
    case ThemeMode::light:
        return false;
    case ThemeMode::dark:
        return true;
    case ThemeMode::system:
        break;
    }
    return platformIsDark();
}

ThemeMode AppTheme::storedThemeMode(const LocalStorageService& storage) {
    return themeModeFromName(storage.readString(QStringLiteral("THEME_KEY")).value_or(QString()));
}

bool AppTheme::platformIsDark() {
    // The look counts as dark when the window background is darker than its text: window lightness
    // 30 against text lightness 220 counts as dark.
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

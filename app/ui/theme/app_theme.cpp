#include "ui/theme/app_theme.h"

#include "domain/preferences/local_storage_service.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QColor argb(QRgb value) {
    return QColor::fromRgba(value);
}

ThemeData buildLight() {
    ThemeData theme;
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
    return theme;
}

ThemeData buildDark() {
    ThemeData theme;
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
    return theme;
}

}  // namespace

const ThemeData& AppTheme::lightTheme() {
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
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

/*
 * Converts theme modes to their stored names and back. Any name that matches neither light nor
 * dark maps to system.
 */
#include "application/settings/theme_mode.h"

QString themeModeName(ThemeMode mode) {
    switch (mode) {
    case ThemeMode::system:
        return QStringLiteral("system");
    case ThemeMode::light:
        return QStringLiteral("light");
    case ThemeMode::dark:
        return QStringLiteral("dark");
    }
    return {};
}

ThemeMode themeModeFromName(const QString& name) {
    // System needs no match of its own because it is the fallback below.
    for (ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        if (name == themeModeName(mode))
            return mode;
    }
    return ThemeMode::system;
}

#pragma once

#include "application/settings/theme_mode.h"
#include "ui/theme/theme_data.h"

class LocalStorageService;

// The app's light and dark looks.
class AppTheme {
public:
    static const ThemeData& lightTheme();
    static const ThemeData& darkTheme();
    // Whether dark colours apply: the stored choice, or the platform's brightness when it follows
    // the system.
    static bool isDarkMode(const LocalStorageService& storage);
    // Whether dark colours apply in that mode.
    static bool isDark(ThemeMode mode);
    // The stored choice ("THEME_KEY"); system when none or an unknown one is stored.
    static ThemeMode storedThemeMode(const LocalStorageService& storage);
    static bool platformIsDark();
};

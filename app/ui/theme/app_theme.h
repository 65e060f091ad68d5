#pragma once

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
    static bool platformIsDark();
};

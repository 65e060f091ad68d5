/*
 * Tests how AppTheme decides dark mode from the stored THEME_KEY value, falling back to the
 * platform, and how ThemeObject exposes colours for the ThemeCubit's mode.
 */
#include "ui/theme/app_theme.h"

#include "core/storage/core_local_storage.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"
#include "ui/theme/theme_object.h"

#include <gtest/gtest.h>

namespace {

TEST(AppThemeTest, DarkModeFollowsTheStoredChoiceAndOtherwiseThePlatform) {
    test::TempFolder folder;
    CoreLocalStorage store(folder.path() + QStringLiteral("/preferences.json"));
    KeyValueLocalStorageService storage(store);
    // With nothing stored yet, the platform decides.
    EXPECT_EQ(AppTheme::isDarkMode(storage), AppTheme::platformIsDark());

    // Only "dark" and "light" force a look; any other stored value falls back to the platform.
    const std::pair<const char*, bool> cases[] = {
        {"dark", true}, {"light", false}, {"sepia", AppTheme::platformIsDark()}, {"", AppTheme::platformIsDark()}};
    for (const auto& [stored, dark] : cases) {
        test::waitFor(storage.write(QStringLiteral("THEME_KEY"), QString::fromLatin1(stored)));
        EXPECT_EQ(AppTheme::isDarkMode(storage), dark) << stored;
    }
}

// ThemeObject follows the cubit without an explicit refresh: each setValue changes dark() and the
// colours at once, and system mode defers to the platform.
TEST(AppThemeTest, TheThemeSingletonDrawsWithTheLookOfTheCubitsMode) {
    auto cubit = std::make_shared<ThemeCubit>();
    ThemeObject theme(cubit);
    cubit->setValue(ThemeMode::dark);
    EXPECT_TRUE(theme.dark());
    EXPECT_EQ(theme.background(), QColor(Qt::black));
    EXPECT_EQ(theme.primary(), QColor::fromRgba(0xFFFF8434));

    cubit->setValue(ThemeMode::light);
    EXPECT_FALSE(theme.dark());
    EXPECT_EQ(theme.background(), QColor(Qt::white));
    EXPECT_EQ(theme.surfaceBright(), QColor::fromRgba(0xFFF9F9F9));

    cubit->setValue(ThemeMode::system);
    EXPECT_EQ(theme.dark(), AppTheme::platformIsDark());
}

}  // namespace

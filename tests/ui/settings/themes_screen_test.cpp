/*
 * Tests the themes screen inside the settings fixture; every test starts with the router at the
 * themes location and ThemesScreen loaded. Tile taps are checked against the theme cubit, each
 * tile's selected property, the stored THEME_KEY and the select_theme analytics event. A file-size
 * limit stands for a full disk, and the dark-look test also saves light and dark screenshots.
 */
#include "support/file_size_limit.h"
#include "support/shown_toasts.h"
#include "ui/flows/drawn_check.h"
#include "ui/settings/settings_screens_fixture.h"
#include "ui/settings/themes_screen_model.h"

#include <QFontInfo>
#include <QQuickItem>

namespace {

class ThemesScreenTest : public test::SettingsScreensFixture {
protected:
    ThemesScreenTest() {
        router().go(QStringLiteral("/settings/themes"));
        EXPECT_TRUE(show(QStringLiteral("settings/ThemesScreen"), QStringLiteral("/settings/themes")));
    }

    // Reads the selected property of the tile named themeTile_ plus the mode; the tile must exist.
    bool selected(const char* mode) const {
        return harness.find<QQuickItem>(QStringLiteral("themeTile_") + QLatin1String(mode))->property("selected").toBool();
    }
};

TEST_F(ThemesScreenTest, ATileStoresItsModeAppliesItAndLogsIt) {
    EXPECT_TRUE(selected("system"));
    // Light is tapped twice in a row, so a repeat tap must still store and log, giving four
    // select_theme events for four taps.
    const std::tuple<const char*, ThemeMode, const char*> taps[] = {
        {"dark", ThemeMode::dark, "Dark"}, {"light", ThemeMode::light, "Light"},
        {"light", ThemeMode::light, "Light"}, {"system", ThemeMode::system, "System"}};
    for (const auto& [tile, mode, logged] : taps) {
        tap(QStringLiteral("themeTile_") + QLatin1String(tile));
        EXPECT_EQ(theme->state().themeMode, mode) << tile;
        EXPECT_TRUE(selected(tile)) << tile;
        EXPECT_EQ(storage->readString(QStringLiteral("THEME_KEY")), QString::fromLatin1(tile));
        EXPECT_EQ(lastParameters(QStringLiteral("select_theme")), ValueMap({{QStringLiteral("theme_options"), logged}}));
    }
    EXPECT_EQ(eventNames().count(QStringLiteral("select_theme")), 4);
}

// On a full disk the chosen theme is not applied, as it would not come back at the next start.
TEST_F(ThemesScreenTest, AThemeThatCannotBeStoredIsNotAppliedAndSaysSo) {
    test::ShownToasts toasts;
    {
        // A 16-byte file-size limit, in force only inside this block, makes the preference write
        // fail.
        const test::FileSizeLimit full(16);
        ASSERT_TRUE(full.isActive());
        tap(QStringLiteral("themeTile_dark"));
    }
    EXPECT_EQ(theme->state().themeMode, ThemeMode::system);
    EXPECT_TRUE(selected("system"));
    EXPECT_FALSE(selected("dark"));
    // The refused tile is still drawn and usable, so the user can try again.
    EXPECT_TRUE(test::drawnAndUsable(harness.window(), item(QStringLiteral("themeTile_dark"))));
    EXPECT_FALSE(storage->hasData(QStringLiteral("THEME_KEY")));
    EXPECT_EQ(toasts.texts(), QStringList{QStringLiteral("Something wrong happened")});
}

TEST_F(ThemesScreenTest, TheScreensTextDrawsWithTheBundledFamily) {
    auto* title = harness.find<QQuickItem>(QStringLiteral("appBarTitle"));
    ASSERT_NE(title, nullptr);
    const QFont font = title->property("font").value<QFont>();
    // QFontInfo reports the family actually resolved, so a fallback font would fail this check.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Manrope"));
}

TEST_F(ThemesScreenTest, InTheDarkLookEveryTileIsDrawnAndTheChosenOneMarked) {
    tap(QStringLiteral("themeTile_dark"));
    ASSERT_EQ(theme->state().themeMode, ThemeMode::dark);
    for (const char* tile : {"light", "dark", "system"}) {
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), item(QStringLiteral("themeTile_") + QLatin1String(tile))))
            << tile;
        // Only the dark tile may report itself selected.
        EXPECT_EQ(selected(tile), tile == std::string_view("dark")) << tile;
    }
    saveScreenshots(QStringLiteral("appearance"));
}

}  // namespace

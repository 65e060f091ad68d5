/*
 * Tests MainScreenContents without any QML: it reads tab state from a MainScreenCubit, flags from
 * an app config and the location from an AppRouter. Selecting a screen on the cubit is expected to
 * move the router. Router moves reach the cubit only after the event loop runs, so some checks
 * wait or process events first.
 */
#include "ui/shell/main_screen_contents.h"

#include "fakes/fake_app_config.h"
#include "support/wait_for.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The shell's view model over its own router and tab state, without the QML around it.
class MainScreenContentsTest : public ::testing::Test {
protected:
    std::shared_ptr<MainScreenCubit> cubit = std::make_shared<MainScreenCubit>();
    std::shared_ptr<test::FakeAppConfig> config = std::make_shared<test::FakeAppConfig>();
    AppRouter router;
};

// Without the flag there are four tabs and settings is at position 3. Once the flag reads "true",
// a lottery tab appears at index 2 and pushes settings to 4. The config changes after
// construction, so tabs() must see the new value without a rebuild.
TEST_F(MainScreenContentsTest, TheLotteryTabShowsOnlyWhenRemoteConfigurationAllowsIt) {
    MainScreenContents contents(cubit, config, router);
    cubit->setScreen(TabScreen::settings);
    EXPECT_EQ(contents.tabs().size(), 4);
    EXPECT_EQ(contents.selectedPosition(), 3);

    config->values.insert(QStringLiteral("lottery_tabbar_access"), QStringLiteral("true"));
    EXPECT_EQ(contents.tabs().size(), 5);
    EXPECT_EQ(contents.tabs()[2].toMap()[QStringLiteral("labelKey")], QStringLiteral("lottery"));
    EXPECT_EQ(contents.selectedPosition(), 4);
}

TEST_F(MainScreenContentsTest, SettingATabGoesToItUnlessItIsAlreadyShown) {
    router.go(QStringLiteral("/camera/help"));
    MainScreenContents contents(cubit, config, router);
    EXPECT_FALSE(contents.bottomBarShown());

    // Starting on the camera help page, where the bottom bar is hidden, selecting history
    // navigates to /history and shows the bar. Toggling afterwards hides the bar and leaves the
    // location alone.
    cubit->setScreen(TabScreen::history);
    EXPECT_EQ(router.location(), QStringLiteral("/history"));
    EXPECT_TRUE(contents.bottomBarShown());

    cubit->toggleTabBar();
    EXPECT_EQ(router.location(), QStringLiteral("/history"));
    EXPECT_FALSE(contents.bottomBarShown());
}

TEST_F(MainScreenContentsTest, GoingStraightToATabSelectsItAfterTheFrameWithoutASecondNavigation) {
    router.go(QStringLiteral("/camera"));
    MainScreenContents contents(cubit, config, router);
    QSignalSpy locations(&router, &AppRouter::locationChanged);

    router.go(QStringLiteral("/settings/themes"));
    // Right after the router moves, the cubit still says camera; it follows only once events run.
    // The single recorded location change shows that the cubit's update did not navigate a second
    // time.
    EXPECT_EQ(cubit->state().currentScreen, TabScreen::camera);
    ASSERT_TRUE(test::waitUntil([&] { return cubit->state().currentScreen == TabScreen::settings; }));
    EXPECT_EQ(router.location(), QStringLiteral("/settings/themes"));
    EXPECT_EQ(locations.count(), 1);

    // A non-tab route with a parameter keeps settings selected but hides the bottom bar.
    router.go(QStringLiteral("/code-result"), QStringLiteral("parameter"));
    QCoreApplication::processEvents();
    EXPECT_EQ(cubit->state().currentScreen, TabScreen::settings);
    EXPECT_FALSE(contents.bottomBarShown());
}

}  // namespace

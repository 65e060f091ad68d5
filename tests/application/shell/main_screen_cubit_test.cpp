/*
 * Checks that MainScreenCubit emits a change only when the tab or the tab bar's visibility
 * actually changes, and that toggling the bar works only on the history tab.
 */
#include "application/shell/main_screen_cubit.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(MainScreenCubitTest, SettingTheCurrentTabEmitsNothing) {
    MainScreenCubit cubit;
    // Camera is the starting tab, so choosing it again emits nothing.
    QSignalSpy spy(&cubit, &StateHolder::stateChanged);
    cubit.setScreen(TabScreen::camera);
    EXPECT_EQ(spy.count(), 0);

    cubit.setScreen(TabScreen::history);
    EXPECT_EQ(cubit.state(), (MainScreenState{TabScreen::history, true}));
}

TEST(MainScreenCubitTest, OnlyTheHistoryTogglesTheBarAndATabChangeShowsItAgain) {
    MainScreenCubit cubit;
    // On the camera tab the toggle leaves the bar shown.
    cubit.toggleTabBar();
    EXPECT_TRUE(cubit.state().showTabBar);

    cubit.setScreen(TabScreen::history);
    cubit.toggleTabBar();
    EXPECT_EQ(cubit.state(), (MainScreenState{TabScreen::history, false}));
    QSignalSpy spy(&cubit, &StateHolder::stateChanged);
    cubit.setScreen(TabScreen::history);
    EXPECT_EQ(spy.count(), 0);
    // Leaving history while the bar is hidden shows it again.
    cubit.setScreen(TabScreen::camera);
    EXPECT_EQ(cubit.state(), (MainScreenState{TabScreen::camera, true}));
}

}  // namespace

/*
 * Checks the pure path helpers of the tab shell: which tab a location belongs to, whether the
 * bottom bar shows for it, and where each tab sits in the bar depending on whether the lottery tab
 * is shown.
 */
#include "ui/shell/tab_location.h"

#include <gtest/gtest.h>

namespace {

// A path below a tab maps to that tab, "/lottery-camera" maps to the lottery rather than the
// camera, and a location outside every tab gives std::nullopt.
TEST(TabLocationTest, ATabMatchesWhereverItsPathOccurs) {
    EXPECT_EQ(tabInLocation(QStringLiteral("/camera/help")), TabScreen::camera);
    EXPECT_EQ(tabInLocation(QStringLiteral("/lottery-camera")), TabScreen::lottery);
    EXPECT_EQ(tabInLocation(QStringLiteral("/settings/themes")), TabScreen::settings);
    EXPECT_EQ(tabInLocation(QStringLiteral("/code-result")), std::nullopt);
}

// The last segment decides, not the tab: "/elsewhere/settings" keeps the bar, while "/camera/help"
// and "/camera/batch-scan" hide it although they lie under the camera tab.
TEST(TabLocationTest, TheBarFollowsTheLastSegment) {
    EXPECT_TRUE(shouldShowBottomNavbar(QStringLiteral("/camera")));
    EXPECT_TRUE(shouldShowBottomNavbar(QStringLiteral("/lottery-camera/lottery-result-screen")));
    EXPECT_FALSE(shouldShowBottomNavbar(QStringLiteral("/camera/batch-scan")));
    EXPECT_FALSE(shouldShowBottomNavbar(QStringLiteral("/camera/help")));
    EXPECT_TRUE(shouldShowBottomNavbar(QStringLiteral("/elsewhere/settings")));
}

// With the lottery hidden, settings moves from 4 to 3 and four tabs stay visible.
TEST(TabLocationTest, TabPositionsCloseUpWithoutTheLottery) {
    EXPECT_EQ(tabScreenIndex(TabScreen::createCodes, false), 2);
    EXPECT_EQ(tabScreenIndex(TabScreen::settings, false), 3);
    EXPECT_EQ(tabScreenIndex(TabScreen::settings, true), 4);
    EXPECT_EQ(visibleTabScreens(false).size(), 4);
}

}  // namespace

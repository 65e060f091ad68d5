#pragma once

#include "application/shell/tab_screen.h"

// The current tab and whether the bottom bar shows.
struct MainScreenState {
    TabScreen currentScreen = TabScreen::camera;
    bool showTabBar = true;

    bool operator==(const MainScreenState&) const = default;
};

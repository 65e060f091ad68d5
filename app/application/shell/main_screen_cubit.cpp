/*
 * Changes the current tab and whether the bar shows. emit drops a state equal to the current one.
 */
#include "application/shell/main_screen_cubit.h"

void MainScreenCubit::setScreen(TabScreen tab) {
    if (tab == state().currentScreen)
        return;
    emit({tab, true});
}

void MainScreenCubit::toggleTabBar() {
    if (state().currentScreen != TabScreen::history)
        return;
    emit({TabScreen::history, !state().showTabBar});
}

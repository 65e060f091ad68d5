#pragma once

#include "application/shell/main_screen_state.h"
#include "application/state/cubit.h"

// The process-wide tab state: any code switches tabs here, and the shell follows.
class MainScreenCubit : public Cubit<MainScreenState> {
public:
    MainScreenCubit() : Cubit(MainScreenState{}) {}

    // Selecting another tab always shows the bar again.
    void setScreen(TabScreen tab);
    // Only the history hides the bar, for its selection mode.
    void toggleTabBar();
};

#pragma once

#include "application/settings/theme_mode.h"
#include "application/state/cubit.h"

struct ThemeState {
    ThemeMode themeMode = ThemeMode::system;

    bool operator==(const ThemeState&) const = default;
};

// The theme mode the whole app applies; it follows the system until the stored choice is restored.
class ThemeCubit : public Cubit<ThemeState> {
public:
    ThemeCubit() : Cubit(ThemeState{}) {}

    void setValue(ThemeMode mode) { emit({mode}); }
};

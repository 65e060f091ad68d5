#pragma once

#include "application/shell/tab_screen.h"

#include <QString>

#include <optional>

// The first tab whose path occurs anywhere in the location.
std::optional<TabScreen> tabInLocation(const QString& location);
// The bar shows on the tab roots and on the lottery result, judged by the last segment alone.
bool shouldShowBottomNavbar(const QString& location);

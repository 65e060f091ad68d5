#pragma once

#include <Qt>

enum class AppLifecycleState { detached, resumed, inactive, hidden, paused };

// A window losing focus is inactive only, never paused.
AppLifecycleState appLifecycleStateFrom(Qt::ApplicationState state);

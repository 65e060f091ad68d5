#pragma once

#include <QWindow>
#include <Qt>

#include <optional>

enum class AppLifecycleState { detached, resumed, inactive, hidden, paused };

// A window losing focus is inactive only, never paused.
AppLifecycleState appLifecycleStateFrom(Qt::ApplicationState state);

// A desktop reports no hidden or paused application state: the main window stands for it. Minimised
// or hidden is hidden, shown again is resumed.
std::optional<AppLifecycleState> appLifecycleStateFrom(QWindow::Visibility visibility);

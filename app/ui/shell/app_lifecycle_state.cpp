/*
 * Maps Qt's application states, and on desktops the main window's visibility, onto the app's
 * lifecycle states.
 */
#include "ui/shell/app_lifecycle_state.h"

AppLifecycleState appLifecycleStateFrom(Qt::ApplicationState state) {
    switch (state) {
    case Qt::ApplicationActive:
        return AppLifecycleState::resumed;
    case Qt::ApplicationInactive:
        return AppLifecycleState::inactive;
    case Qt::ApplicationHidden:
        return AppLifecycleState::hidden;
    case Qt::ApplicationSuspended:
        return AppLifecycleState::paused;
    }
    // Reached only for a value outside the four listed states, which counts as detached.
    return AppLifecycleState::detached;
}

std::optional<AppLifecycleState> appLifecycleStateFrom(QWindow::Visibility visibility) {
    switch (visibility) {
    case QWindow::Hidden:
    case QWindow::Minimized:
        return AppLifecycleState::hidden;
    case QWindow::Windowed:
    case QWindow::Maximized:
    case QWindow::FullScreen:
        return AppLifecycleState::resumed;
    // AutomaticVisibility does not say whether the window is shown, so no state is derived from
    // it.
    case QWindow::AutomaticVisibility:
        break;
    }
    return std::nullopt;
}

#pragma once

#include "core/time/date_time.h"
#include "ui/shell/app_lifecycle_state.h"

#include <QObject>

class QWindow;

#include <optional>

// The root's watch over the app's lifecycle: a full-screen ad left on screen is recorded as
// abandoned, and coming back to the foreground may offer the app-open ad.
class TivoraRootState : public QObject {
    Q_OBJECT

public:
    explicit TivoraRootState(QObject* parent = nullptr);

    void didChangeAppLifecycleState(AppLifecycleState state);
    // Follows the main window too: minimising and showing it again are leaving and coming back.
    void watchWindow(QWindow& window);

    std::optional<DateTime> backgroundedAt() const { return backgroundedAt_; }
    bool adWasShowing() const { return adWasShowing_; }

private:
    std::optional<DateTime> backgroundedAt_;
    bool adWasShowing_ = false;
};

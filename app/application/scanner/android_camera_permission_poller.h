#pragma once

#include <QTimer>

#include <functional>
#include <memory>

// A periodic re-check of camera access where the system gives no signal on change. Here access
// changes only with the configuration, and the re-check on returning to the window covers it, so
// a start schedules nothing.
class AndroidCameraPermissionPoller {
public:
    // Stops a running poll first.
    void start(std::function<void()> onTick);
    void stop() { timer_.reset(); }

    bool isPolling() const { return timer_ != nullptr; }

private:
    std::unique_ptr<QTimer> timer_;
};

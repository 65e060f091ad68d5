#pragma once

#include <QObject>

#include <optional>

// Keeps the screen on through the desktop's screen saver service (org.freedesktop.ScreenSaver)
// where the session has one; the request is remembered either way.
class KeepAwake : public QObject {
    Q_OBJECT
public:
    static KeepAwake& instance();

    void enable();
    void disable();
    bool isEnabled() const { return enabled_; }

private:
    void inhibit();
    void release();

    bool enabled_ = false;
    bool inhibiting_ = false;
    std::optional<uint> cookie_;
};

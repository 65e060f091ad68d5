#pragma once

#include <QCoro/QCoroTask>

// The system's click sound. Qt reaches no system sounds on the desktop, so the click is only
// counted.
class SystemClickSound {
public:
    static SystemClickSound& instance();

    SystemClickSound() = default;

    QCoro::Task<> play();

    int playCount() const { return playCount_; }

private:
    int playCount_ = 0;
};

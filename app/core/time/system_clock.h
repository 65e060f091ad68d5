#pragma once

#include "core/time/clock.h"

// The device's clock in local time; delays run on the event loop.
class SystemClock : public Clock {
public:
    DateTime now() const override;
    QCoro::Task<> delay(std::chrono::milliseconds duration) override;
};

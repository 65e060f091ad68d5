#pragma once

#include "core/time/date_time.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>

// The source of the current time and of every delay the app waits for. Tests install their own.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime now() const = 0;
    virtual QCoro::Task<> delay(std::chrono::milliseconds duration) = 0;

    static Clock& current();
    // Replaces the process-wide clock; null restores the system clock.
    static void install(std::shared_ptr<Clock> clock);
};

/*
 * Keeps the process-wide Clock in a function-local shared pointer that starts as a SystemClock and
 * that install replaces.
 */
#include "core/time/clock.h"

#include "core/time/system_clock.h"

namespace {

std::shared_ptr<Clock>& installed() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

Clock& Clock::current() {
    return *installed();
}

void Clock::install(std::shared_ptr<Clock> clock) {
    installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

#pragma once

#include "core/time/clock.h"

#include <QList>
#include <QObject>

#include <memory>

class Completer;

namespace test {

// A clock that stands still until the test moves it; delays end when it has been moved past them.
class FakeClock : public QObject, public Clock {
    Q_OBJECT
public:
    explicit FakeClock(DateTime start = DateTime::local(2026, 1, 15, 10, 30)) : now_(start) {}

    DateTime now() const override { return now_; }
    QCoro::Task<> delay(std::chrono::milliseconds duration) override;

    void advance(std::chrono::milliseconds duration);
    void set(DateTime now);
    // Delays that have started and not yet ended.
    int pendingDelays() const { return *pending_; }

Q_SIGNALS:
    void moved();

private:
    struct Waiter {
        qint64 due;
        std::shared_ptr<Completer> wake;
    };

    DateTime now_;
    // Shared with the delays, which may end after the clock is gone.
    std::shared_ptr<int> pending_ = std::make_shared<int>(0);
    QList<Waiter> waiters_;
};

// Installs a fake clock for the lifetime of a test and restores the system clock afterwards.
class ScopedFakeClock {
public:
    explicit ScopedFakeClock(DateTime start = DateTime::local(2026, 1, 15, 10, 30))
        : clock_(std::make_shared<FakeClock>(start)) {
        Clock::install(clock_);
    }
    ~ScopedFakeClock() { Clock::install(nullptr); }

    FakeClock& operator*() const { return *clock_; }
    FakeClock* operator->() const { return clock_.get(); }

private:
    std::shared_ptr<FakeClock> clock_;
};

}  // namespace test

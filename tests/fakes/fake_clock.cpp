#include "fakes/fake_clock.h"

#include <QCoro/QCoroSignal>

namespace test {

QCoro::Task<> FakeClock::delay(std::chrono::milliseconds duration) {
    const DateTime due = now_.addMilliseconds(duration.count());
    ++pending_;
    while (now_.millisecondsSinceEpoch() < due.millisecondsSinceEpoch())
        co_await qCoro(this, &FakeClock::moved);
    --pending_;
}

void FakeClock::advance(std::chrono::milliseconds duration) {
    set(now_.addMilliseconds(duration.count()));
}

void FakeClock::set(DateTime now) {
    now_ = now;
    Q_EMIT moved();
}

}  // namespace test

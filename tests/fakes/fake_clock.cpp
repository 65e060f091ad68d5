#include "fakes/fake_clock.h"

#include "core/async/completer.h"

namespace test {

// Each delay waits for a completer of its own, completed once when the clock passes its end: a
// signal of the clock itself, moved twice before the waiter ran, reached a waiter already gone.
QCoro::Task<> FakeClock::delay(std::chrono::milliseconds duration) {
    const qint64 due = now_.addMilliseconds(duration.count()).millisecondsSinceEpoch();
    if (now_.millisecondsSinceEpoch() >= due)
        co_return;
    const auto wake = std::make_shared<Completer>();
    waiters_.append(Waiter{due, wake});
    const std::shared_ptr<int> pending = pending_;
    ++*pending;
    co_await Completer::future(wake);
    --*pending;
}

void FakeClock::advance(std::chrono::milliseconds duration) {
    set(now_.addMilliseconds(duration.count()));
}

void FakeClock::set(DateTime now) {
    now_ = now;
    QList<std::shared_ptr<Completer>> ended;
    for (qsizetype i = waiters_.size() - 1; i >= 0; --i) {
        if (waiters_[i].due <= now_.millisecondsSinceEpoch()) {
            ended.prepend(waiters_[i].wake);
            waiters_.removeAt(i);
        }
    }
    for (const auto& wake : ended)
        wake->complete();
    Q_EMIT moved();
}

}  // namespace test

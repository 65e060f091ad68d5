#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace detail {

// The state of one waitUntil(), in the waiting coroutine's frame. Everything the signal and the
// timers reach is owned here: once the wait is gone, an emission already queued for it is dropped
// with its receiver. (QCoro's timed signal wait leaves its handler with the sender, where a signal
// queued from another thread as the time runs out reaches the wait after it was freed.)
class ConditionWait {
public:
    // An emission from another thread can come between a check and the connection: the
    // condition is also checked this often.
    static constexpr std::chrono::milliseconds recheck{100};

    ConditionWait(std::function<bool()> holds, std::chrono::milliseconds timeLimit) : holds_(std::move(holds)) {
        recheck_.setInterval(recheck);
        QObject::connect(&recheck_, &QTimer::timeout, &receiver_, [this] { check(); });
        limit_.setSingleShot(true);
        limit_.setInterval(timeLimit);
        QObject::connect(&limit_, &QTimer::timeout, &receiver_, [this] { end(); });
    }
    ConditionWait(const ConditionWait&) = delete;
    ConditionWait& operator=(const ConditionWait&) = delete;

    // The context of the connections that end the wait.
    QObject* receiver() { return &receiver_; }

    // Set as the sender is destroyed, on the thread that destroys it: the condition, which may
    // read the sender, is not asked again.
    std::shared_ptr<std::atomic<bool>> senderGone() const { return senderGone_; }

    void check() {
        if (holdsNow())
            end();
    }

    // Gives whether the condition holds now, without waiting on. Nothing of this object is touched
    // after the resume: the waiter frees it.
    void end() {
        if (waiter_)
            std::exchange(waiter_, {}).resume();
    }

    // Gives whether the condition holds, once it does or the time is up.
    auto operator co_await() {
        struct Awaiter {
            ConditionWait& wait;
            bool await_ready() const { return wait.holdsNow(); }
            void await_suspend(std::coroutine_handle<> waiter) { wait.start(waiter); }
            bool await_resume() const { return wait.holdsNow(); }
        };
        return Awaiter{*this};
    }

private:
    bool holdsNow() const { return !*senderGone_ && holds_(); }

    void start(std::coroutine_handle<> waiter) {
        waiter_ = waiter;
        recheck_.start();
        limit_.start();
    }

    std::function<bool()> holds_;
    const std::shared_ptr<std::atomic<bool>> senderGone_ = std::make_shared<std::atomic<bool>>(false);
    std::coroutine_handle<> waiter_;
    QObject receiver_;
    QTimer recheck_;
    QTimer limit_;
};

}  // namespace detail

// Waits until `holds()`, checked whenever `sender` emits `signal`, or until `timeLimit` has passed;
// gives whether it holds. The signal may come from any thread; the wait goes on from the event loop,
// never inside the emission, so the sender may be gone by then. A sender destroyed ends the wait at
// once, giving false: it announces nothing more, and `holds` is not called again, so it may read the
// sender (one destroyed on the waiting thread, or whose reads are guarded against its destroyer).
template <class Sender, class Signal>
QCoro::Task<bool> waitUntil(const Sender* sender, Signal signal, std::function<bool()> holds,
                            std::chrono::milliseconds timeLimit) {
    detail::ConditionWait wait(std::move(holds), timeLimit);
    QObject::connect(sender, signal, wait.receiver(), [&wait] { wait.check(); },
                     Qt::QueuedConnection);
    // Marked within the destruction, before anything queued for the wait runs; ended from the event
    // loop.
    QObject::connect(sender, &QObject::destroyed, wait.receiver(), [gone = wait.senderGone()] { *gone = true; },
                     Qt::DirectConnection);
    QObject::connect(sender, &QObject::destroyed, wait.receiver(), [&wait] { wait.end(); },
                     Qt::QueuedConnection);
    co_return co_await wait;
}

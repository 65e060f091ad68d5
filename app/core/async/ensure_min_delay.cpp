/*
 * Pads an operation to at least three seconds measured on the app's Clock, waiting out the rest
 * after success and after failure.
 */
#include "core/async/ensure_min_delay.h"

namespace detail {

QCoro::Task<> waitForMinimumSince(DateTime started) {
    constexpr qint64 minimumMilliseconds = 3000;
    // Example: started at 1000 ms and now at 1800 ms, 800 have elapsed, so the delay is 2200 ms;
    // at 3000 or more elapsed there is no delay.
    const qint64 elapsed = Clock::current().now().millisecondsSinceEpoch() - started.millisecondsSinceEpoch();
    if (elapsed < minimumMilliseconds)
        co_await Clock::current().delay(std::chrono::milliseconds(minimumMilliseconds - elapsed));
}

}  // namespace detail

QCoro::Task<> ensureMinDelay(QCoro::Task<> operation) {
    const DateTime started = Clock::current().now();
    std::exception_ptr failure;
    try {
        co_await std::move(operation);
    } catch (...) {
        failure = std::current_exception();
    }
    // The failure is held and rethrown only after the padding, so that errors are also shown no
    // sooner.
    co_await detail::waitForMinimumSince(started);
    if (failure)
        std::rethrow_exception(failure);
}

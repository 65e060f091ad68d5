#pragma once

#include "core/time/clock.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <exception>
#include <optional>

// Makes an operation last at least three seconds, so that a loader shown meanwhile does not
// flash; a failure waits the same way before it is passed on.
QCoro::Task<> ensureMinDelay(QCoro::Task<> operation);

namespace detail {

// Waits until three seconds have passed since `started`.
QCoro::Task<> waitForMinimumSince(DateTime started);

}  // namespace detail

template <class T>
QCoro::Task<T> ensureMinDelay(QCoro::Task<T> operation) {
    const DateTime started = Clock::current().now();
    std::optional<T> result;
    std::exception_ptr failure;
    try {
        result.emplace(co_await std::move(operation));
    } catch (...) {
        failure = std::current_exception();
    }
    co_await detail::waitForMinimumSince(started);
    if (failure)
        std::rethrow_exception(failure);
    co_return std::move(*result);
}

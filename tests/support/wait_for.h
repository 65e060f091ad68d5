#pragma once

#include <QCoro/QCoroTask>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>

// Set by the build: a sanitizer build runs several times slower.
#ifndef TIVORA_TEST_TIME_SCALE
#define TIVORA_TEST_TIME_SCALE 1
#endif

namespace test {

// The time a test gives what it waits for before it fails, grown in a slower build. The wait ends
// as soon as its state is reached; the budget only bounds a failure.
inline std::chrono::milliseconds budget(std::chrono::milliseconds limit) {
    return limit * TIVORA_TEST_TIME_SCALE;
}

namespace detail {

template <class T>
QCoro::Task<> capture(QCoro::Task<T> task, std::optional<T>& result, std::exception_ptr& failure, bool& done,
                      QEventLoop& loop) {
    try {
        result.emplace(co_await std::move(task));
    } catch (...) {
        failure = std::current_exception();
    }
    done = true;
    loop.quit();
}

inline QCoro::Task<> capture(QCoro::Task<> task, std::exception_ptr& failure, bool& done, QEventLoop& loop) {
    try {
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    done = true;
    loop.quit();
}

inline void runUntil(bool& done, QEventLoop& loop, std::chrono::milliseconds limit) {
    if (done)
        return;
    QTimer::singleShot(budget(limit), &loop, &QEventLoop::quit);
    loop.exec();
    if (!done)
        throw std::runtime_error("the task did not complete in time");
}

}  // namespace detail

// Runs the event loop until the task completes; its failure is rethrown here.
template <class T>
T waitFor(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr failure;
    bool done = false;
    auto running = detail::capture(std::move(task), result, failure, done, loop);
    detail::runUntil(done, loop, limit);
    if (failure)
        std::rethrow_exception(failure);
    return std::move(*result);
}

inline void waitFor(QCoro::Task<> task, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    QEventLoop loop;
    std::exception_ptr failure;
    bool done = false;
    auto running = detail::capture(std::move(task), failure, done, loop);
    detail::runUntil(done, loop, limit);
    if (failure)
        std::rethrow_exception(failure);
}

// Processes events until the condition holds; false when it did not within the limit.
template <class Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    QDeadlineTimer deadline(budget(limit));
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

}  // namespace test

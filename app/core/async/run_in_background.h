#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <type_traits>
#include <variant>

// Runs the work on a thread of the pool and completes with its result on the awaiting thread; a
// failure of the work is rethrown there as it was thrown.
// GCC 12 destroys a lambda that is passed as an argument inside a co_await expression twice, so
// make the task in a statement of its own and await it afterwards.
template <class Work>
QCoro::Task<std::invoke_result_t<Work>> runInBackground(QThreadPool& pool, Work work) {
    using Outcome = std::variant<std::invoke_result_t<Work>, std::exception_ptr>;
    auto running = QtConcurrent::run(&pool, [work = std::move(work)]() -> Outcome {
        try {
            return Outcome(std::in_place_index<0>, work());
        } catch (...) {
            return Outcome(std::in_place_index<1>, std::current_exception());
        }
    });
    co_await running;
    // Taken out of the future, so that no copy of the result outlives the caller's.
    Outcome outcome = running.takeResult();
    if (outcome.index() == 1)
        std::rethrow_exception(std::get<1>(outcome));
    co_return std::get<0>(std::move(outcome));
}

// On the global pool.
template <class Work>
QCoro::Task<std::invoke_result_t<Work>> runInBackground(Work work) {
    return runInBackground(*QThreadPool::globalInstance(), std::move(work));
}

#pragma once

#include "core/async/thread_hand_over.h"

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
    // The work goes to the pool and its result comes back under Qt's locks; marked on this
    // coroutine's own frame, so that one task's hand-overs order nothing of another's.
    const char mark = 0;
    const void* const handOver = &mark;
    ThreadHandOver::give(handOver);
    auto running = QtConcurrent::run(&pool, [work = std::move(work), handOver]() -> Outcome {
        ThreadHandOver::take(handOver);
        try {
            Outcome outcome(std::in_place_index<0>, work());
            ThreadHandOver::give(handOver);
            return outcome;
        } catch (...) {
            ThreadHandOver::give(handOver);
            return Outcome(std::in_place_index<1>, std::current_exception());
        }
    });
    co_await running;
    ThreadHandOver::take(handOver);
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

#pragma once

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <type_traits>
#include <variant>

// Runs the work on a background worker and completes with its result on the awaiting thread;
// a failure of the work is rethrown there as it was thrown.
template <class Work>
QCoro::Task<std::invoke_result_t<Work>> runInBackground(Work work) {
    using Result = std::invoke_result_t<Work>;
    using Outcome = std::variant<Result, std::exception_ptr>;
    Outcome outcome = co_await QtConcurrent::run([work = std::move(work)]() -> Outcome {
        try {
            return Outcome(std::in_place_index<0>, work());
        } catch (...) {
            return Outcome(std::in_place_index<1>, std::current_exception());
        }
    });
    if (outcome.index() == 1)
        std::rethrow_exception(std::get<1>(outcome));
    co_return std::get<0>(std::move(outcome));
}

#pragma once

#include "core/async/thread_hand_over.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QFuture>
#include <QFutureInterface>
#include <QRunnable>
#include <QThreadPool>

#include <exception>
#include <type_traits>
#include <variant>

namespace RunInBackgroundDetail {

// The work with its promise, whole before it is handed to the pool, so that the thread sanitizer
// sees everything the pool's thread reads of it made before the hand-over.
template <class Work>
class Task final : public QRunnable {
public:
    using Outcome = std::variant<std::invoke_result_t<Work>, std::exception_ptr>;

    // The hand-back is marked on the caller's side, which outlives the task the pool frees.
    Task(Work work, const void* handBack) : work_(std::move(work)), handBack_(handBack) { promise_.reportStarted(); }

    // The future's state goes with whichever side lets go of it last, counted inside Qt where the
    // thread sanitizer cannot see it. When that is this task, freed by the pool after the awaiting
    // side took the result out, its promise clears the result store the awaiting side emptied, so
    // the store is taken over first.
    ~Task() override { ThreadHandOver::take(resultStore()); }

    QFuture<Outcome> future() { return promise_.future(); }

    // Marked by the awaiting side once it has taken the result out; shared by both sides' futures.
    const void* resultStore() { return &promise_.resultStoreBase(); }

    void run() override {
        ThreadHandOver::take(this);
        try {
            promise_.reportAndMoveResult(Outcome(std::in_place_index<0>, work_()));
        } catch (...) {
            promise_.reportAndMoveResult(Outcome(std::in_place_index<1>, std::current_exception()));
        }
        ThreadHandOver::give(handBack_);
        promise_.reportFinished();
    }

private:
    Work work_;
    const void* handBack_;
    // Not a QPromise, which would finish the future when a task the pool drops unrun is freed (as
    // the picture threads' pool does at quit): the awaiting caller is then left waiting, as with
    // QtConcurrent.
    QFutureInterface<Outcome> promise_;
};

}  // namespace RunInBackgroundDetail

// Runs the work on a thread of the pool and completes with its result on the awaiting thread; a
// failure of the work is rethrown there as it was thrown.
// GCC 12 destroys a lambda that is passed as an argument inside a co_await expression twice, so
// make the task in a statement of its own and await it afterwards.
template <class Work>
QCoro::Task<std::invoke_result_t<Work>> runInBackground(QThreadPool& pool, Work work) {
    using Task = RunInBackgroundDetail::Task<Work>;
    const char mark = 0;
    const void* const handBack = &mark;
    auto* task = new Task(std::move(work), handBack);
    QFuture<typename Task::Outcome> running = task->future();
    const void* const resultStore = task->resultStore();
    ThreadHandOver::give(task);
    pool.start(task);
    co_await running;
    ThreadHandOver::take(handBack);
    // Taken out of the future, so that no copy of the result outlives the caller's.
    typename Task::Outcome outcome = running.takeResult();
    ThreadHandOver::give(resultStore);
    if (outcome.index() == 1)
        std::rethrow_exception(std::get<1>(outcome));
    co_return std::get<0>(std::move(outcome));
}

// On the global pool.
template <class Work>
QCoro::Task<std::invoke_result_t<Work>> runInBackground(Work work) {
    return runInBackground(*QThreadPool::globalInstance(), std::move(work));
}

/*
 * Runs an operation detached and lets the caller wait on a Completer that is settled by the
 * operation's outcome or by cancel, whichever comes first.
 */
#include "core/async/cancellable_wait.h"

#include "core/async/start_detached.h"

namespace {

// The third parameter is only held so that what it keeps alive lasts until the operation ends; the
// outcome reported afterwards does nothing if a cancel already settled the completer.
QCoro::Task<> settle(QCoro::Task<> operation, std::shared_ptr<Completer> outcome, std::shared_ptr<const void>) {
    std::exception_ptr failure;
    try {
        co_await std::move(operation);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        outcome->fail(failure);
    else
        outcome->complete();
}

}  // namespace

QCoro::Task<> CancellableWait::run(QCoro::Task<> operation, std::shared_ptr<const void> held) {
    const auto outcome = std::make_shared<Completer>();
    running_ = outcome;
    startDetached(settle(std::move(operation), outcome, std::move(held)));
    // Nothing of this object is touched once the wait ends: its owner may be gone by then.
    co_await Completer::future(outcome);
}

bool CancellableWait::cancel() {
    // Clearing running_ first makes a second cancel return false, as does a cancel after the
    // operation settled.
    const auto running = std::exchange(running_, nullptr);
    if (!running || running->isCompleted())
        return false;
    running->fail(std::make_exception_ptr(LoadCancelled()));
    return true;
}

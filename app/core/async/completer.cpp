/*
 * Settles once: complete and fail each emit settled only the first time, and future waits for that
 * signal unless the completer is already settled.
 */
#include "core/async/completer.h"

#include <QCoro/QCoroSignal>

QCoro::Task<> Completer::future(std::shared_ptr<Completer> completer) {
    // A settled completer returns or rethrows at once, since settled will not be emitted again.
    if (!completer->completed_)
        co_await qCoro(completer.get(), &Completer::settled);
    if (completer->failure_)
        std::rethrow_exception(completer->failure_);
}

void Completer::complete() {
    if (completed_)
        return;
    completed_ = true;
    Q_EMIT settled();
}

void Completer::fail(std::exception_ptr failure) {
    if (completed_)
        return;
    failure_ = std::move(failure);
    completed_ = true;
    Q_EMIT settled();
}

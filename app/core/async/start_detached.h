#pragma once

#include <QCoro/QCoroTask>

#include <exception>

// Runs work that is started and not awaited: it goes on by itself, and a failure is sent to the
// error log instead of reaching anyone.
void startDetached(QCoro::Task<> task);

template <class T>
void startDetached(QCoro::Task<T> task) {
    startDetached([](QCoro::Task<T> work) -> QCoro::Task<> { co_await std::move(work); }(std::move(task)));
}

// Sends a failure nobody awaits to the error log (or to the console before the log exists).
void reportUnhandledFailure(std::exception_ptr failure);

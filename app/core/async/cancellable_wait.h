#pragma once

#include "core/async/completer.h"
#include "core/errors/app_exception.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <utility>

// A wait that the user called off.
class LoadCancelled : public AppException {
public:
    LoadCancelled() : AppException(QStringLiteral("The user cancelled the wait")) {}
};

// A wait the user may call off, one at a time. The operation goes on by itself, so a cancel ends
// the wait at once; what the operation gives or throws afterwards reaches nobody.
class CancellableWait {
public:
    // The operation's outcome, or LoadCancelled when cancel() comes first. `held` is kept alive
    // until the operation ends: the object whose work it is, which the waiter may outlive no more.
    QCoro::Task<> run(QCoro::Task<> operation, std::shared_ptr<const void> held = nullptr);

    template <class T>
    QCoro::Task<T> run(QCoro::Task<T> operation, std::shared_ptr<const void> held = nullptr) {
        const auto result = std::make_shared<std::optional<T>>();
        co_await run(storedIn(std::move(operation), result), std::move(held));
        co_return std::move(**result);
    }

    // Ends the running wait with LoadCancelled; false when none runs.
    bool cancel();

private:
    template <class T>
    static QCoro::Task<> storedIn(QCoro::Task<T> operation, std::shared_ptr<std::optional<T>> result) {
        result->emplace(co_await std::move(operation));
    }

    std::shared_ptr<Completer> running_;
};

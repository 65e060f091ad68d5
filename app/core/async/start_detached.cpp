/*
 * Wraps each detached task so that an exception it throws goes to the error log when one is
 * registered with the service locator, and otherwise to a warning on the "tivora.detached"
 * category.
 */
#include "core/async/start_detached.h"

#include "core/di/service_locator.h"
#include "core/errors/error_description.h"
#include "core/errors/stack_trace.h"
#include "domain/analytics/error_log_service.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcDetached, "tivora.detached")

QCoro::Task<> guarded(QCoro::Task<> task) {
    try {
        co_await std::move(task);
    } catch (...) {
        reportUnhandledFailure(std::current_exception());
    }
}

}  // namespace

void startDetached(QCoro::Task<> task) {
    // Dropping the handle leaves the coroutine running; it frees itself when done.
    auto running = guarded(std::move(task));
}

void reportUnhandledFailure(std::exception_ptr failure) {
    auto& locator = ServiceLocator::instance();
    if (locator.isRegistered<ErrorLogService>()) {
        try {
            // Like any detached task, the one logError returns is not awaited here; only a throw
            // while starting it falls back to the console.
            auto logged = locator.get<ErrorLogService>()->logError(failure, StackTrace::current());
            return;
        } catch (...) {
            qCWarning(lcDetached) << "the error log failed:" << describeError(std::current_exception());
        }
    }
    // Reached when no error log is registered or starting the log threw; the original failure is
    // then written as a warning.
    qCWarning(lcDetached) << "unhandled failure:" << describeError(failure);
}

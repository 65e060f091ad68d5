/*
 * Sends a user's rating to the backend review function and reports whether it went through instead
 * of throwing. execute runs the static send, catches any exception it raises, logs it with the
 * current stack trace and returns false; success returns true. Before the call, send gathers the
 * app version, a fresh random id and the current time in milliseconds.
 */
#include "infrastructure/rating/firebase_send_review_service.h"

#include "core/errors/stack_trace.h"
#include "core/time/clock.h"
#include "core/values/value.h"
#include "domain/analytics/error_log_service.h"
#include "domain/backend/function_service.h"
#include "domain/backend/remote_function.h"
#include "domain/codes/uuid.h"
#include "domain/preferences/anonymous_installation_id.h"

#include <exception>

FirebaseSendReviewService::FirebaseSendReviewService(std::shared_ptr<FunctionService> functions,
                                                     std::shared_ptr<AnonymousInstallationId> installationId,
                                                     std::shared_ptr<ErrorLogService> errorLog, VersionReader appVersion)
    : functions_(std::move(functions)),
      installationId_(std::move(installationId)),
      errorLog_(std::move(errorLog)),
      appVersion_(std::move(appVersion)) {}

QCoro::Task<bool> FirebaseSendReviewService::execute(int score, QString message) {
    // The local copy keeps the error log alive and reachable without going through this after the
    // await.
    const auto errorLog = errorLog_;
    std::exception_ptr failure;
    try {
        // send is static and receives its own copies of the shared pointers and the version
        // reader, so the pending call does not reach through this.
        co_await send(functions_, installationId_, appVersion_, score, std::move(message));
    } catch (...) {
        failure = std::current_exception();
    }
    // The error is logged outside the catch block because a coroutine may not co_await inside a
    // handler.
    if (!failure)
        co_return true;
    co_await errorLog->logError(failure, StackTrace::current());
    co_return false;
}

QCoro::Task<> FirebaseSendReviewService::send(std::shared_ptr<FunctionService> functions,
                                              std::shared_ptr<AnonymousInstallationId> installationId,
                                              VersionReader appVersion, int score, QString message) {
    const QString version = co_await appVersion();
    const QString id = Uuid::generateRandom().value();
    const qint64 reviewedAt = Clock::current().now().millisecondsSinceEpoch();
    ValueMap payload{
        {QStringLiteral("id"), id},
        {QStringLiteral("message"), std::move(message)},
        {QStringLiteral("score"), score},
        {QStringLiteral("app_user_id"), installationId->value()},
        {QStringLiteral("app_version"), version},
        {QStringLiteral("device_os"), QStringLiteral("ios")},
        {QStringLiteral("reviewed_at_ms"), reviewedAt},
        {QStringLiteral("origin"), QStringLiteral("From drawer")},
    };
    co_await functions->callFunction(RemoteFunction::userReviewV2, std::move(payload));
}

/*
 * Posts a result survey answer to the backend function and swallows failures. execute runs send,
 * captures any exception and hands it, with the current stack trace, to the error log. send reads
 * the app version, generates a UUID without braces as the answer's id and includes the optional
 * comment.
 */
#include "infrastructure/result/firebase_send_result_survey_service.h"

#include "core/errors/stack_trace.h"
#include "core/values/value.h"
#include "domain/analytics/error_log_service.h"
#include "domain/backend/function_service.h"
#include "domain/backend/remote_function.h"
#include "domain/preferences/anonymous_installation_id.h"

#include <QUuid>

#include <exception>

FirebaseSendResultSurveyService::FirebaseSendResultSurveyService(
    std::shared_ptr<FunctionService> functions, std::shared_ptr<AnonymousInstallationId> installationId,
    std::shared_ptr<ErrorLogService> errorLog, VersionReader appVersion)
    : functions_(std::move(functions)),
      installationId_(std::move(installationId)),
      errorLog_(std::move(errorLog)),
      appVersion_(std::move(appVersion)) {}

QCoro::Task<> FirebaseSendResultSurveyService::execute(QString message, std::optional<QString> comment) {
    std::exception_ptr failure;
    try {
        co_await send(std::move(message), std::move(comment));
    } catch (...) {
        failure = std::current_exception();
    }
    // Logging happens after the handler because a coroutine cannot await inside a catch block.
    // Unlike the review sender, nothing tells the caller that the send failed.
    if (failure)
        co_await errorLog_->logError(failure, StackTrace::current());
}

QCoro::Task<> FirebaseSendResultSurveyService::send(QString message, std::optional<QString> comment) {
    const QString appVersion = co_await appVersion_();
    ValueMap payload{
        {QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
        {QStringLiteral("app_user_id"), installationId_->value()},
        {QStringLiteral("app_version"), appVersion},
        {QStringLiteral("device_os"), QStringLiteral("ios")},
        {QStringLiteral("comment"), Value(comment)},
        {QStringLiteral("message"), std::move(message)},
    };
    co_await functions_->callFunction(RemoteFunction::resultSurveyV2, std::move(payload));
}

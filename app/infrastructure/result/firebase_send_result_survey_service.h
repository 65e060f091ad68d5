/*
 * Declares the survey sender, whose execute completes normally after logging the error even when
 * the send fails. The comment defaults to none, and the app version is read through the
 * asynchronous VersionReader on every send.
 */
#pragma once

#include "domain/result/send_result_survey_service.h"

#include <functional>
#include <memory>

class AnonymousInstallationId;
class ErrorLogService;
class FunctionService;

// Posts a survey answer to the backend function "resultSurveyV2".
class FirebaseSendResultSurveyService : public SendResultSurveyService {
public:
    using VersionReader = std::function<QCoro::Task<QString>()>;

    FirebaseSendResultSurveyService(std::shared_ptr<FunctionService> functions,
                                    std::shared_ptr<AnonymousInstallationId> installationId,
                                    std::shared_ptr<ErrorLogService> errorLog, VersionReader appVersion);

    QCoro::Task<> execute(QString message, std::optional<QString> comment = std::nullopt) override;

private:
    // A member coroutine that reads installationId_ after its first await, so the object must stay
    // alive until the send finishes.
    QCoro::Task<> send(QString message, std::optional<QString> comment);

    std::shared_ptr<FunctionService> functions_;
    std::shared_ptr<AnonymousInstallationId> installationId_;
    std::shared_ptr<ErrorLogService> errorLog_;
    VersionReader appVersion_;
};

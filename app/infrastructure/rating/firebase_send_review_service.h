/*
 * Declares the review sender, which turns any failure into a false result after logging it. The
 * app version comes from an asynchronous VersionReader given at construction, and the installation
 * id is read on each send.
 */
#pragma once

#include "domain/rating/send_review_service.h"

#include <functional>
#include <memory>

class AnonymousInstallationId;
class ErrorLogService;
class FunctionService;

// Posts a rating to the backend function "userReviewV2".
class FirebaseSendReviewService : public SendReviewService {
public:
    using VersionReader = std::function<QCoro::Task<QString>()>;

    FirebaseSendReviewService(std::shared_ptr<FunctionService> functions,
                              std::shared_ptr<AnonymousInstallationId> installationId,
                              std::shared_ptr<ErrorLogService> errorLog, VersionReader appVersion);

    QCoro::Task<bool> execute(int score, QString message) override;

private:
    // Static, so a pending send holds its own copies of what it needs instead of this.
    static QCoro::Task<> send(std::shared_ptr<FunctionService> functions,
                              std::shared_ptr<AnonymousInstallationId> installationId, VersionReader appVersion,
                              int score, QString message);

    std::shared_ptr<FunctionService> functions_;
    std::shared_ptr<AnonymousInstallationId> installationId_;
    std::shared_ptr<ErrorLogService> errorLog_;
    VersionReader appVersion_;
};

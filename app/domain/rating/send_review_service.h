#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// Sends a rating of the app to the backend.
class SendReviewService {
public:
    virtual ~SendReviewService() = default;

    // Whether the review reached the backend. A failure is logged, never thrown, and answered
    // false, so that the caller does not report a lost review as sent.
    virtual QCoro::Task<bool> execute(int score, QString message) = 0;
};

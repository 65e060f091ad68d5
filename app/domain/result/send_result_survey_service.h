#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// Sends one answer of the product result survey to the backend.
class SendResultSurveyService {
public:
    virtual ~SendResultSurveyService() = default;

    // Completes normally in every case: a failed send is logged, never thrown.
    virtual QCoro::Task<> execute(QString message, std::optional<QString> comment = std::nullopt) = 0;
};

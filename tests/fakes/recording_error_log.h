#pragma once

#include "core/errors/error_description.h"
#include "domain/analytics/error_log_service.h"

#include <QStringList>

namespace test {

// Keeps the description of every error it is given.
class RecordingErrorLog : public ErrorLogService {
public:
    QCoro::Task<> logError(std::exception_ptr error, StackTrace) override {
        errors.append(describeError(error));
        co_return;
    }

    QStringList errors;
};

}  // namespace test

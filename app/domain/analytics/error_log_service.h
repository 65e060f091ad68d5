#pragma once

#include "core/errors/stack_trace.h"

#include <QCoro/QCoroTask>

#include <exception>

// Records unexpected errors as non-fatal crash reports. Completes at once; never throws to callers.
class ErrorLogService {
public:
    virtual ~ErrorLogService() = default;
    virtual QCoro::Task<> logError(std::exception_ptr error, StackTrace stackTrace) = 0;
};

#pragma once

#include "core/errors/app_exception.h"

// A start-up step did not complete within its time limit.
class StartupStepTimeoutException : public AppException {
public:
    using AppException::AppException;
};

#pragma once

#include "core/errors/app_exception.h"

// A start-up step did not complete within its time limit: most often a service waiting on a slow
// network, which is no fault of the app. The step goes on, and a failure it ends with later is
// logged then.
class StartupStepTimeoutException : public AppException {
public:
    using AppException::AppException;
};

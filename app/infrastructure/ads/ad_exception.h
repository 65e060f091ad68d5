#pragma once

#include "core/errors/app_exception.h"
#include "domain/ads/ad_error.h"

// An ad that failed to load or to show, for the error log.
class AdException : public AppException {
public:
    explicit AdException(const AdError& error, const QString& prefix = {}) : AppException(prefix + error.describe()) {}
};

#pragma once

#include "core/errors/app_exception.h"

// An outside service refused a call.
class OutsideServiceException : public AppException {
public:
    OutsideServiceException(const QString& call, const QString& message)
        : AppException(call + QStringLiteral(": ") + message) {}
};

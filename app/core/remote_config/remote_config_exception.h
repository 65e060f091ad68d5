#pragma once

#include "core/errors/app_exception.h"

// A failed fetch of remote configuration, with the service's error code.
class RemoteConfigException : public AppException {
public:
    RemoteConfigException(QString code, QString message) : AppException(std::move(message)), code_(std::move(code)) {}

    const QString& code() const { return code_; }

private:
    QString code_;
};

#pragma once

#include "core/errors/app_exception.h"

// A failure of the camera, with a short code naming what failed ("setFlashModeFailed", ...).
class CameraException : public AppException {
public:
    CameraException(QString code, QString description)
        : AppException(code + QStringLiteral(": ") + description), code_(std::move(code)) {}

    const QString& code() const { return code_; }

private:
    QString code_;
};

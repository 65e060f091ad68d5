#pragma once

#include "core/errors/app_exception.h"

#include <QVariant>

// An error the native side of a bridge answered with, or the absence of any answer.
class PlatformException : public AppException {
public:
    PlatformException(QString code, QString message, QVariant details = {})
        : AppException(code + QStringLiteral(": ") + message),
          code_(std::move(code)),
          detail_(std::move(message)),
          details_(std::move(details)) {}

    const QString& code() const { return code_; }
    const QString& detail() const { return detail_; }
    const QVariant& details() const { return details_; }

private:
    QString code_;
    QString detail_;
    QVariant details_;
};

#pragma once

#include "core/errors/app_exception.h"

// A method channel has no native side installed.
class MissingPluginException : public AppException {
public:
    MissingPluginException(const QString& channel, const QString& method)
        : AppException(QStringLiteral("No implementation found for method ") + method + QStringLiteral(" on channel ") +
                       channel) {}
};

#pragma once

#include "core/errors/app_exception.h"

// The network is unreachable, so the winning numbers cannot be asked for.
class NoInternetConnectionError : public AppException {
public:
    NoInternetConnectionError() : AppException(QStringLiteral("NoInternetConnectionError")) {}
};

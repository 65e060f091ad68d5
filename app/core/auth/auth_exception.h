#pragma once

#include "core/errors/app_exception.h"

// The identity service answered with an error.
class AuthException : public AppException {
public:
    using AppException::AppException;
};

#pragma once

#include "core/auth/auth_exception.h"

// A failed sign-in as the error log names it, followed by what the identity service answered.
class LoginStateError : public AuthException {
public:
    explicit LoginStateError(const AuthException& cause)
        : AuthException(QStringLiteral("Error with FirebaseLogin: %1").arg(cause.message()), cause.status()) {}
};

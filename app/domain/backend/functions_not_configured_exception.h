#pragma once

#include "domain/backend/firebase_functions_exception.h"

// A backend call with no address to send it to: the installation has no backend, which no
// retry mends and which is not a lost connection.
class FunctionsNotConfiguredException : public FirebaseFunctionsException {
public:
    explicit FunctionsNotConfiguredException(QString message)
        : FirebaseFunctionsException(code(), std::move(message)) {}

    static QString code() { return QStringLiteral("failed-precondition"); }
};

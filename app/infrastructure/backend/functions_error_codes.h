#pragma once

#include "core/network/http_error.h"

#include <QString>

// The error vocabulary of the backend transports.
namespace FunctionsErrorCodes {
// The code of an error answer that names none itself.
QString forHttpStatus(int status);
// The code of a callable error status name such as "NOT_FOUND"; "unknown" outside the vocabulary.
QString forStatusName(const QString& statusName);
// The message of a request that got no answer.
QString networkFailureMessage(const HttpError& error);
}  // namespace FunctionsErrorCodes

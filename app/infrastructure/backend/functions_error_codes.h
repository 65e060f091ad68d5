#pragma once

#include "core/network/http_error.h"

#include <QString>

// The error vocabulary of the backend transports.
namespace FunctionsErrorCodes {
// The code of an error answer that names none itself.
QString forHttpStatus(int status);
// The code of a callable error status name, the service's own: "NOT_FOUND" gives "not-found",
// "UNAVAILABLE" gives "unavailable"; "unknown" only when the name is empty.
QString forStatusName(const QString& statusName);
// The message of a request that got no answer.
QString networkFailureMessage(const HttpError& error);
}  // namespace FunctionsErrorCodes

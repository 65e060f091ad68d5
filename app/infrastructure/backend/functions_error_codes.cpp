/*
 * Maps backend failures to lowercase, hyphenated error codes and to the message of an unanswered
 * request, for use by the transports.
 */
#include "infrastructure/backend/functions_error_codes.h"

namespace FunctionsErrorCodes {

// Only these five statuses have their own code; any other status, 500 or a 2xx included, falls
// back to "unknown".
QString forHttpStatus(int status) {
    switch (status) {
    case 400:
        return QStringLiteral("invalid-argument");
    case 401:
        return QStringLiteral("unauthenticated");
    case 403:
        return QStringLiteral("permission-denied");
    case 404:
        return QStringLiteral("not-found");
    case 429:
        return QStringLiteral("resource-exhausted");
    default:
        return QStringLiteral("unknown");
    }
}

QString forStatusName(const QString& statusName) {
    // Trimming and lowering happen before the underscore swap, so " Not_Found " gives "not-found";
    // a name made only of blanks ends up empty and yields "unknown".
    const QString code = statusName.trimmed().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    return code.isEmpty() ? QStringLiteral("unknown") : code;
}

QString networkFailureMessage(const HttpError& error) {
    // Only a network-kind error with an empty message gets the fixed text; other kinds keep their
    // message, even when it is empty.
    if (error.kind() == HttpError::Kind::network && error.message().isEmpty())
        return QStringLiteral("Network connection failed");
    return error.message();
}

}  // namespace FunctionsErrorCodes

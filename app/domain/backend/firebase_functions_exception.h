#pragma once

#include "core/errors/app_exception.h"
#include "core/errors/stack_trace.h"
#include "core/network/http_error.h"
#include "core/values/value.h"

#include <optional>

// The failure of a backend function call, with a code from one vocabulary: "invalid-argument",
// "unauthenticated", "permission-denied", "not-found", "resource-exhausted", "unknown", or
// "17020" when the call failed on the network or timed out.
class FirebaseFunctionsException : public AppException {
public:
    FirebaseFunctionsException(QString code, QString message, Value details = {},
                               std::optional<StackTrace> stackTrace = std::nullopt,
                               std::optional<HttpError::Kind> networkFailure = std::nullopt,
                               std::optional<int> answerStatus = std::nullopt)
        : AppException(std::move(message)), code_(std::move(code)), details_(std::move(details)),
          stackTrace_(std::move(stackTrace)), networkFailure_(networkFailure), answerStatus_(answerStatus) {}

    static QString plugin() { return QStringLiteral("firebase_functions"); }
    const QString& code() const { return code_; }
    const Value& details() const { return details_; }
    // Set only for network failures.
    const std::optional<StackTrace>& stackTrace() const { return stackTrace_; }
    // How the request failed, for a network failure of the HTTP client: every kind gets code
    // "17020", but only some say that the server could not be reached.
    const std::optional<HttpError::Kind>& networkFailure() const { return networkFailure_; }
    // A network failure because no complete answer came within the time limit: the server may
    // well be reachable, only too slow.
    bool timedOut() const { return networkFailure_ == HttpError::Kind::timeout; }
    // The HTTP status of the server's answer, for a failure made from what the server answered:
    // an error status, or a success whose body the transport cannot read.
    const std::optional<int>& answerStatus() const { return answerStatus_; }
    // Code "17020" because the server could not be reached or answered too slowly; not a refused
    // connection, a broken-off, cut, refused or undecodable answer, nor a failed secure connection.
    bool isUnreachable() const {
        return code_ == networkFailureCode() &&
               (!networkFailure_ || networkFailure_ == HttpError::Kind::network || timedOut());
    }

    static QString networkFailureCode() { return QStringLiteral("17020"); }

private:
    QString code_;
    Value details_;
    std::optional<StackTrace> stackTrace_;
    std::optional<HttpError::Kind> networkFailure_;
    std::optional<int> answerStatus_;
};

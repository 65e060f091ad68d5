#pragma once

#include "core/errors/app_exception.h"
#include "core/errors/stack_trace.h"
#include "core/values/value.h"

#include <optional>

// The failure of a backend function call, with a code from one vocabulary: "invalid-argument",
// "unauthenticated", "permission-denied", "not-found", "resource-exhausted", "unknown", or
// "17020" when the call failed on the network or timed out.
class FirebaseFunctionsException : public AppException {
public:
    FirebaseFunctionsException(QString code, QString message, Value details = {},
                               std::optional<StackTrace> stackTrace = std::nullopt, bool timedOut = false)
        : AppException(std::move(message)), code_(std::move(code)), details_(std::move(details)),
          stackTrace_(std::move(stackTrace)), timedOut_(timedOut) {}

    static QString plugin() { return QStringLiteral("firebase_functions"); }
    const QString& code() const { return code_; }
    const Value& details() const { return details_; }
    // Set only for network failures.
    const std::optional<StackTrace>& stackTrace() const { return stackTrace_; }
    // A network failure because no complete answer came within the time limit: the server may
    // well be reachable, only too slow.
    bool timedOut() const { return timedOut_; }

    static QString networkFailureCode() { return QStringLiteral("17020"); }

private:
    QString code_;
    Value details_;
    std::optional<StackTrace> stackTrace_;
    bool timedOut_ = false;
};

#pragma once

#include "core/errors/app_exception.h"

// An answer of a server that the app cannot use: an error status, or a success without what the
// app reads. What a server sent, never a fault of the app.
class UnusableAnswer : public AppException {
public:
    UnusableAnswer(QString message, int status) : AppException(std::move(message)), status_(status) {}

    // The answer's HTTP status.
    int status() const { return status_; }

private:
    int status_;
};

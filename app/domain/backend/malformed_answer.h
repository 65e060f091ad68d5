#pragma once

#include "core/errors/app_exception.h"

// An answer of the backend that is not of the shape its reader reads: what a server sent, never a
// fault of the app.
class MalformedAnswer : public AppException {
public:
    using AppException::AppException;
};

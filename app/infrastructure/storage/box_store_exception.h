#pragma once

#include "core/errors/app_exception.h"

// The record store could not be opened, or a write or deletion did not go through.
class BoxStoreException : public AppException {
public:
    using AppException::AppException;
};

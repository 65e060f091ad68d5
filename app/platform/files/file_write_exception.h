#pragma once

#include "core/errors/app_exception.h"

// A file could not be written.
class FileWriteException : public AppException {
public:
    using AppException::AppException;
};

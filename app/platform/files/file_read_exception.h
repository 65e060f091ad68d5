#pragma once

#include "core/errors/app_exception.h"

// A file could not be read, or is not a file that may be read.
class FileReadException : public AppException {
public:
    using AppException::AppException;
};

#pragma once

#include "core/errors/app_exception.h"

// A file or folder of the app could not be created, written, read, moved or removed.
class FileAccessException : public AppException {
public:
    using AppException::AppException;
};

#pragma once

#include "core/errors/app_exception.h"

// A file could not be read, or is not a file that may be read.
class FileReadException : public AppException {
public:
    explicit FileReadException(QString message = {}, bool notAFile = false)
        : AppException(std::move(message)), notAFile_(notAFile) {}

    // Something other than a regular file is at the path: a folder, a pipe, a device.
    bool notAFile() const { return notAFile_; }

private:
    bool notAFile_;
};

#pragma once

#include "core/errors/app_exception.h"

// A file could not be read, or is not a file that may be read.
class FileReadException : public AppException {
public:
    enum class Cause {
        // Opening or reading it failed.
        failed,
        // Something other than a regular file is at the path: a folder, a pipe, a device.
        notAFile,
        // It is larger than the reader takes.
        tooLarge,
    };

    explicit FileReadException(QString message = {}, Cause cause = Cause::failed)
        : AppException(std::move(message)), cause_(cause) {}

    Cause cause() const { return cause_; }
    bool notAFile() const { return cause_ == Cause::notAFile; }

private:
    Cause cause_;
};

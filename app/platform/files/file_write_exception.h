#pragma once

#include "core/errors/app_exception.h"

// A file could not be written.
class FileWriteException : public AppException {
public:
    explicit FileWriteException(QString message = {}, bool noRoom = false)
        : AppException(std::move(message)), noRoom_(noRoom) {}

    // The disk (or the file-size limit) had no room for what was written.
    bool noRoom() const { return noRoom_; }

private:
    bool noRoom_;
};

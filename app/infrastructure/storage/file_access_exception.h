#pragma once

#include "core/errors/app_exception.h"

// A file or folder of the app could not be created, written, read, moved or removed.
class FileAccessException : public AppException {
public:
    explicit FileAccessException(QString message = {}, bool noRoom = false)
        : AppException(std::move(message)), noRoom_(noRoom) {}

    // The disk (or the user's share of it) had no room for what was written: a state of the
    // machine, not a fault of the app.
    bool noRoom() const { return noRoom_; }

private:
    bool noRoom_;
};

#pragma once

#include "core/errors/app_exception.h"

// The record store could not be opened, or a write or deletion did not go through.
class BoxStoreException : public AppException {
public:
    explicit BoxStoreException(QString message = {}, bool noRoom = false)
        : AppException(std::move(message)), noRoom_(noRoom) {}

    // The disk had no room for the write: a state of the machine, not a fault of the app.
    bool noRoom() const { return noRoom_; }

private:
    bool noRoom_;
};

#pragma once

#include "core/errors/app_exception.h"

// The preference file could not be saved; the value written keeps its earlier state.
class PreferenceSaveException : public AppException {
public:
    explicit PreferenceSaveException(QString message = {}, bool noRoom = false)
        : AppException(std::move(message)), noRoom_(noRoom) {}

    // The disk had no room for the file: a state of the machine, not a fault of the app.
    bool noRoom() const { return noRoom_; }

private:
    bool noRoom_;
};

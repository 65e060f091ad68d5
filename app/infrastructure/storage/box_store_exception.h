#pragma once

#include "core/errors/app_exception.h"

// The record store could not be opened, or a write or deletion did not go through.
class BoxStoreException : public AppException {
public:
    // What outside the app stood in the way, when that is why the store failed: a state of the
    // machine, not a fault of the app.
    enum class Cause {
        none,
        noRoom,    // the disk had no room for the write
        notAFile,  // something other than a file (a folder, say) is in the store file's place
    };

    explicit BoxStoreException(QString message = {}, Cause cause = Cause::none)
        : AppException(std::move(message)), cause_(cause) {}

    Cause cause() const { return cause_; }
    bool noRoom() const { return cause_ == Cause::noRoom; }

private:
    Cause cause_;
};

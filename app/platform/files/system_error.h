#pragma once

#include <QString>

#include <cerrno>
#include <cstring>

// What the system says of an `errno` value, for the messages of failed file operations.
inline QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Whether an `errno` value says the disk, the user's quota or the file-size limit left no room.
inline bool isNoRoomError(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

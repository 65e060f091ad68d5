#pragma once

#include <QString>

#include <cstring>

// What the system says of an `errno` value, for the messages of failed file operations.
inline QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

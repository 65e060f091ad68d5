#pragma once

#include <QString>

// The version of the application that the store publishes.
struct StoreVersionInfo {
    QString version;

    bool operator==(const StoreVersionInfo&) const = default;
};

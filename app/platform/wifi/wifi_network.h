#pragma once

#include "platform/wifi/wifi_security.h"

#include <QString>

#include <optional>

// A network to join: its name, its password when it has one, and its security.
struct WifiNetwork {
    QString ssid;
    std::optional<QString> password;
    WifiSecurity security = WifiSecurity::none;

    bool operator==(const WifiNetwork&) const = default;
};

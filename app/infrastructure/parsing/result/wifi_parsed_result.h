#pragma once

#include <QString>

#include <optional>

// A network description read from a "WIFI:" text. Each optional field is present when the text
// has its field, also when the value is empty.
struct WifiParsedResult {
    QString ssid;
    // Empty when the text names no encryption.
    QString encryptionType;
    std::optional<QString> password = std::nullopt;
    std::optional<bool> hidden = std::nullopt;
    std::optional<QString> identity = std::nullopt;
    std::optional<QString> anonymousIdentity = std::nullopt;
    std::optional<QString> eapMethod = std::nullopt;
    std::optional<QString> phase2Method = std::nullopt;
};

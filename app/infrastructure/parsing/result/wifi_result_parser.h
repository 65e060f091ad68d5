#pragma once

#include "infrastructure/parsing/result/wifi_parsed_result.h"

#include <QStringView>

#include <optional>

// Reads "WIFI:" texts with the fields S (name, required), T, P, H, I, A, E and PH2, backslash
// escapes removed. "H:" that is neither true nor false, with no "PH2:", is an older way of naming
// the phase-2 method.
class WifiResultParser {
public:
    std::optional<WifiParsedResult> parse(QStringView text) const;
};

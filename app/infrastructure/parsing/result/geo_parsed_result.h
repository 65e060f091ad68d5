#pragma once

#include <optional>

// A place read from a "geo:" link.
struct GeoParsedResult {
    double latitude = 0.0;
    double longitude = 0.0;
    std::optional<double> altitude = std::nullopt;
};

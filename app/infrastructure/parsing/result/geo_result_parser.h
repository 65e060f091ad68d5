#pragma once

#include "infrastructure/parsing/result/geo_parsed_result.h"

#include <QStringView>

#include <optional>

// Reads "geo:latitude,longitude[,altitude]" (scheme in any letter case), optionally followed by
// ";parameters" and a "?query", which are not read. Latitude must lie within ±90 and longitude
// within ±180.
class GeoResultParser {
public:
    std::optional<GeoParsedResult> parse(QStringView text) const;
};

/*
 * Declares the location parser, whose only state is one geo reader that parse hands each text to.
 */
#pragma once

#include "domain/parsing/location_code_parser.h"
#include "infrastructure/parsing/result/geo_result_parser.h"

// "geo:" links.
class ZxingLocationCodeParser : public LocationCodeParser {
public:
    QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies symbology) override;

private:
    GeoResultParser geoParser_;
};

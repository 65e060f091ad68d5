/*
 * Builds a LocationCode from a text the geo reader accepts, copying latitude, longitude and
 * altitude along with the common scan data and the raw text. Any other text gives an empty
 * pointer.
 */
#include "infrastructure/parsing/zxing_location_code_parser.h"

#include "domain/codes/location_code.h"
#include "domain/parsing/scanned_code_common.h"

QCoro::Task<std::shared_ptr<const CodeObject>> ZxingLocationCodeParser::parse(QString message,
                                                                              CodeSymbologies symbology) {
    const auto place = geoParser_.parse(message);
    if (!place)
        co_return {};
    co_return std::make_shared<LocationCode>(
        scannedCodeCommon(symbology),
        LocationCode::Fields{.latitude = place->latitude, .longitude = place->longitude, .altitude = place->altitude},
        message);
}

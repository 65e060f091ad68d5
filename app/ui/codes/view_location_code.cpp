/*
 * Builds the view record of a geographic location under its title and location icon, using the
 * coordinates exactly as the record has already formatted them, so no rounding or locale
 * formatting happens here.
 */
#include "ui/codes/view_location_code.h"

#include "domain/codes/location_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

std::shared_ptr<const ViewLocationCode> ViewLocationCode::fromLocationCode(
    const std::shared_ptr<const LocationCode>& code, CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    // Latitude and longitude always get a row. Altitude is added only when formattedAltitude
    // returns a value, so the view has two or three rows.
    std::vector<ViewBidimensionalCodeField> fields{
        {s->qrCreationLatitudeLabel(), {code->formattedLatitude()}, true, true, FieldItemType::text},
        {s->qrCreationLongitudeLabel(), {code->formattedLongitude()}, true, true, FieldItemType::text}};
    if (const auto altitude = code->formattedAltitude())
        fields.push_back({s->qrCreationAltitudeLabel(), {*altitude}, true, true, FieldItemType::text});
    return std::make_shared<const ViewLocationCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->qrCreationLocation(), code->title(), TivoraIcons::location),
        ViewBidimensionalContent{
            .callToAction = s->qrResultLocationIosCta(), .fields = std::move(fields), .actionRecord = code});
}

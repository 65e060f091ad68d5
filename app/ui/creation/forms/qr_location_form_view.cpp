/*
 * Builds a location record from the latitude, longitude and optional altitude fields, or returns
 * nullptr when either coordinate is absent.
 */
#include "ui/creation/forms/qr_location_form_view.h"

#include "domain/codes/location_code.h"

std::shared_ptr<const CodeObject> QrLocationFormView::buildFromModel() {
    const FormValue latitude = value(QStringLiteral("latitude"));
    const FormValue longitude = value(QStringLiteral("longitude"));
    if (latitude.isAbsent() || longitude.isAbsent())
        return nullptr;
    const std::optional<QString> altitude = nonEmpty(QStringLiteral("altitude"));
    return std::make_shared<LocationCode>(
        newQrCommon(),
        LocationCode::Fields{.latitude = latitude.text().toDouble(),
                             .longitude = longitude.text().toDouble(),
                             .altitude = altitude ? std::optional<double>(altitude->toDouble()) : std::nullopt});
}

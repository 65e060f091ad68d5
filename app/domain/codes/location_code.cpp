/*
 * Builds location records from a latitude, a longitude and an optional altitude. fromFields reads
 * all three as decimal-kind values. The constructor derives a "geo:" payload when no message is
 * given. The display methods round to two decimals for the title and for viewing.
 */
#include "domain/codes/location_code.h"

#include "core/text/decimal_text.h"
#include "domain/codes/field_reader.h"

namespace {

const QString latitudeKey = QStringLiteral("latitude");
const QString longitudeKey = QStringLiteral("longitude");
const QString altitudeKey = QStringLiteral("altitude");

// A third comma-separated number is appended only when an altitude is set. For example, 1.5 and 2
// give geo:1.5 followed by a comma and the plain text of 2.
QString payload(const LocationCode::Fields& fields) {
    QString text = QStringLiteral("geo:") + DecimalText::plain(fields.latitude) + QLatin1Char(',') +
                   DecimalText::plain(fields.longitude);
    if (fields.altitude)
        text += QLatin1Char(',') + DecimalText::plain(*fields.altitude);
    return text;
}

}  // namespace

LocationCode::LocationCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message)
    : CodeObjectType(common, message ? *message : payload(fields)), fields_(fields) {}

std::shared_ptr<const LocationCode> LocationCode::fromFields(const CodeObjectCommon& common, const QString& message,
                                                             const ValueMap& fields) {
    const FieldReader reader(fields);
    return std::make_shared<LocationCode>(
        common,
        Fields{reader.requiredDecimal(latitudeKey), reader.requiredDecimal(longitudeKey),
               reader.optionalDecimal(altitudeKey)},
        message);
}

QString LocationCode::formattedLatitude() const { return DecimalText::fixed(fields_.latitude, 2); }

QString LocationCode::formattedLongitude() const { return DecimalText::fixed(fields_.longitude, 2); }

// The point check comes first so that a text with no point, such as 100, keeps its zeros. With a
// point, 12.50 becomes 12.5 and 7.00 becomes 7.
std::optional<QString> LocationCode::formattedAltitude() const {
    if (!fields_.altitude)
        return std::nullopt;
    QString text = DecimalText::fixed(*fields_.altitude, 2);
    if (!text.contains(QLatin1Char('.')))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

ValueMap LocationCode::serializeFields() const {
    // The altitude key is always written, even when the value is absent.
    return {{latitudeKey, fields_.latitude}, {longitudeKey, fields_.longitude}, {altitudeKey, fields_.altitude}};
}

QString LocationCode::serializeCodeObjectDataType() const { return QStringLiteral("location"); }

QString LocationCode::title() const {
    // For example, 48.5 and 2.25 give "48.50, 2.25".
    return customTitle().value_or(formattedLatitude() + QStringLiteral(", ") + formattedLongitude());
}

ValueList LocationCode::contentProps() const {
    // Two steps: GCC 12 at -O3 falsely warns of an uninitialised value on the one-line list.
    ValueList props{fields_.latitude, fields_.longitude};
    // Altitude is always the third item, absent or not, so the list length is fixed.
    props.emplace_back(fields_.altitude);
    return props;
}

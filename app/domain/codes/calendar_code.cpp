/*
 * Builds calendar-event records from typed fields or from a stored key-value map, and turns them
 * back into that map. A constructor call without a message derives the payload from the fields
 * through payload(). fromFields always hands its message on, so a record read from a map keeps its
 * stored text as the payload, and the fields are not re-encoded. fromFields parses both dates
 * before construction, so a bad map throws before any record exists. title and contentProps feed
 * the shared CodeObject logic for display, equality and hashing.
 */
#include "domain/codes/calendar_code.h"

#include "core/time/iso8601.h"
#include "domain/codes/content_line_escaping.h"
#include "domain/codes/field_reader.h"
#include "domain/codes/malformed_map_exception.h"

namespace {

const QString summaryKey = QStringLiteral("summary");
const QString descriptionKey = QStringLiteral("description");
const QString urlKey = QStringLiteral("url");
const QString startDateKey = QStringLiteral("startDate");
const QString endDateKey = QStringLiteral("endDate");
const QString locationKey = QStringLiteral("location");
const QString organizerKey = QStringLiteral("organizer");
const QString attendeesKey = QStringLiteral("attendees");

// Only summary, description, url and the two dates reach the text. For example, summary "Team;
// sync" becomes "SUMMARY:Team\; sync". Lines end in a bare "\n".
QString payload(const CalendarCode::Fields& fields) {
    QString text =
        QStringLiteral("BEGIN:VEVENT\nSUMMARY:") + ContentLineEscaping::text(fields.summary) + QLatin1Char('\n');
    if (fields.description)
        text += QStringLiteral("DESCRIPTION:") + ContentLineEscaping::text(*fields.description) + QLatin1Char('\n');
    if (fields.url)
        text += QStringLiteral("URL:") + ContentLineEscaping::uri(*fields.url) + QLatin1Char('\n');
    text += QStringLiteral("DTSTART:") + Iso8601::basicForm(fields.startDate) + QLatin1Char('\n');
    text += QStringLiteral("DTEND:") + Iso8601::basicForm(fields.endDate) + QLatin1Char('\n');
    return text + QStringLiteral("END:VEVENT");
}

// Reads the key as required text first, so a missing key throws from the reader. A present text
// that Iso8601::parse rejects throws here, with both the key and the text in the message.
DateTime requiredDate(const FieldReader& reader, const QString& key) {
    const QString text = reader.requiredText(key);
    const auto date = Iso8601::parse(text);
    if (!date)
        throw MalformedMapException(QStringLiteral("field \"%1\" is no date: \"%2\"").arg(key, text));
    return *date;
}

}  // namespace

CalendarCode::CalendarCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message)
    : CodeObjectType(common, message ? *message : payload(fields)), fields_(std::move(fields)) {}

std::shared_ptr<const CalendarCode> CalendarCode::fromFields(const CodeObjectCommon& common, const QString& message,
                                                             const ValueMap& fields) {
    const FieldReader reader(fields);
    return std::make_shared<CalendarCode>(
        common,
        Fields{reader.requiredText(summaryKey), reader.optionalText(descriptionKey), reader.optionalText(urlKey),
               requiredDate(reader, startDateKey), requiredDate(reader, endDateKey), reader.optionalText(locationKey),
               reader.optionalText(organizerKey), reader.optionalTextList(attendeesKey)},
        message);
}

// Dates are written in Iso8601 basic form, the text that requiredDate hands to Iso8601::parse when
// the map is read back.
ValueMap CalendarCode::serializeFields() const {
    return {{summaryKey, fields_.summary},
            {descriptionKey, fields_.description},
            {urlKey, fields_.url},
            {startDateKey, Iso8601::basicForm(fields_.startDate)},
            {endDateKey, Iso8601::basicForm(fields_.endDate)},
            {locationKey, fields_.location},
            {organizerKey, fields_.organizer},
            {attendeesKey, fields_.attendees}};
}

QString CalendarCode::serializeCodeObjectDataType() const { return QStringLiteral("calendar"); }

// The custom title wins; otherwise the summary is used, even when it is empty.
QString CalendarCode::title() const { return customTitle().value_or(fields_.summary); }

ValueList CalendarCode::contentProps() const {
    return {fields_.summary, fields_.description, fields_.url,       fields_.startDate,
            fields_.endDate, fields_.location,    fields_.organizer, fields_.attendees};
}

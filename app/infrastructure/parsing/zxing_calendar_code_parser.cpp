#include "infrastructure/parsing/zxing_calendar_code_parser.h"

#include "domain/codes/calendar_code.h"
#include "domain/parsing/scanned_code_common.h"
#include "infrastructure/parsing/result/result_text.h"

#include <libical/ical.h>

#include <memory>

namespace {

struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// A date alone is local midnight; a time with a zone is converted to UTC; a floating time is local.
DateTime dateTime(icaltimetype time) {
    if (time.is_date)
        return DateTime::local(time.year, time.month, time.day);
    if (icaltime_is_utc(time))
        return DateTime::utc(time.year, time.month, time.day, time.hour, time.minute, time.second);
    if (time.zone) {
        const icaltimetype utc = icaltime_convert_to_zone(time, icaltimezone_get_utc_timezone());
        return DateTime::utc(utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second);
    }
    return DateTime::local(time.year, time.month, time.day, time.hour, time.minute, time.second);
}

std::optional<QString> text(const char* value) {
    return value ? std::optional(QString::fromUtf8(value)) : std::nullopt;
}

QString withoutMailto(const char* address) {
    const QString value = QString::fromUtf8(address);
    return value.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive) ? value.sliced(7) : value;
}

std::optional<QStringList> attendees(icalcomponent* event) {
    QStringList addresses;
    for (icalproperty* attendee = icalcomponent_get_first_property(event, ICAL_ATTENDEE_PROPERTY); attendee;
         attendee = icalcomponent_get_next_property(event, ICAL_ATTENDEE_PROPERTY))
        addresses.append(ResultText::decodeOrKeep(withoutMailto(icalproperty_get_attendee(attendee))));
    return addresses.isEmpty() ? std::nullopt : std::optional(addresses);
}

std::optional<QString> propertyText(icalcomponent* event, icalproperty_kind kind) {
    icalproperty* property = icalcomponent_get_first_property(event, kind);
    return property ? text(icalproperty_get_value_as_string(property)) : std::nullopt;
}

// The event itself, or the first event inside a calendar object.
icalcomponent* firstEvent(icalcomponent* component) {
    if (icalcomponent_isa(component) == ICAL_VEVENT_COMPONENT)
        return component;
    return icalcomponent_get_first_component(component, ICAL_VEVENT_COMPONENT);
}

}  // namespace

QCoro::Task<std::shared_ptr<const CodeObject>> ZXingCalendarCodeParser::parse(QString message,
                                                                              CodeSymbologies symbology) {
    if (!message.contains(QStringLiteral("begin:vevent"), Qt::CaseInsensitive))
        co_return {};
    const Component component(icalparser_parse_string(message.toUtf8().constData()));
    icalcomponent* event = component ? firstEvent(component.get()) : nullptr;
    if (!event)
        co_return {};
    // Without its own end or duration the reader would take the start as the end.
    if (!icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY) &&
        !icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY))
        co_return {};
    const icaltimetype start = icalcomponent_get_dtstart(event);
    const icaltimetype end = icalcomponent_get_dtend(event);
    if (icaltime_is_null_time(start) || icaltime_is_null_time(end) || !icaltime_is_valid_time(start) ||
        !icaltime_is_valid_time(end))
        co_return {};
    icalproperty* organizer = icalcomponent_get_first_property(event, ICAL_ORGANIZER_PROPERTY);
    co_return std::make_shared<CalendarCode>(
        scannedCodeCommon(symbology),
        CalendarCode::Fields{.summary = text(icalcomponent_get_summary(event)).value_or(QString()),
                             .description = text(icalcomponent_get_description(event)),
                             .url = propertyText(event, ICAL_URL_PROPERTY),
                             .startDate = dateTime(start),
                             .endDate = dateTime(end),
                             .location = text(icalcomponent_get_location(event)),
                             .organizer = organizer ? std::optional(withoutMailto(icalproperty_get_organizer(organizer)))
                                                    : std::nullopt,
                             .attendees = attendees(event)},
        message);
}

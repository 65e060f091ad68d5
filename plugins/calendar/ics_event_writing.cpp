// libTivoraCalendar.so, writing: an event as an iCalendar file through libical.
#include "platform/calendar/ics_event_writer.h"

#include <QDateTime>
#include <QTimeZone>

#include <libical/ical.h>

#include <memory>
#include <type_traits>

namespace {

struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// libical escapes the line feeds of a text value; the other line breaks become line feeds first.
QByteArray textValue(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.toUtf8();
}

// libical converts the wall-clock time but leaves the result marked as UTC; the zone is set here.
icaltimetype timeIn(const DateTime& value, icaltimezone* zone) {
    icaltimetype time =
        icaltime_from_timet_with_zone(static_cast<time_t>(value.millisecondsSinceEpoch() / 1000), 0, zone);
    time.zone = zone;
    return time;
}

// The zone is named by its IANA identifier ("Europe/Madrid"), which calendar programs know, not
// by libical's own prefixed one.
icalproperty* withZone(icalproperty* property, icaltimezone* zone) {
    if (zone != icaltimezone_get_utc_timezone())
        icalproperty_add_parameter(property, icalparameter_new_tzid(icaltimezone_get_location(zone)));
    return property;
}

icalcomponent* zoneDefinition(icaltimezone* zone) {
    icalcomponent* definition = icalcomponent_new_clone(icaltimezone_get_component(zone));
    icalproperty_set_tzid(icalcomponent_get_first_property(definition, ICAL_TZID_PROPERTY),
                          icaltimezone_get_location(zone));
    return definition;
}

// A zone without offset ("Etc/UTC", "UTC") or one libical does not know: the times are written in
// UTC with a trailing "Z".
icaltimezone* zoneFor(const QByteArray& timeZoneId) {
    icaltimezone* zone = icaltimezone_get_builtin_timezone(timeZoneId.constData());
    const QTimeZone known(timeZoneId);
    const bool withoutOffset = known.isValid() && !known.hasDaylightTime() &&
                               known.offsetFromUtc(QDateTime::currentDateTimeUtc()) == 0;
    if (!zone || withoutOffset || !icaltimezone_get_location(zone))
        return icaltimezone_get_utc_timezone();
    return zone;
}

// Links and calendar addresses are not text values, so libical writes them as they are: their
// control characters are percent-encoded here, so that no value can end its line and add a
// property or a component of its own.
QByteArray uriValue(const QString& value) {
    QByteArray bytes;
    for (const char byte : value.toUtf8()) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code == 0x7F)
            bytes += '%' + QByteArray::number(code, 16).rightJustified(2, '0').toUpper();
        else
            bytes += byte;
    }
    return bytes;
}

// Organizer and attendees are calendar addresses: a mail address gets its "mailto:".
QByteArray calendarAddress(const QString& address) {
    if (address.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        return uriValue(address);
    return uriValue(QStringLiteral("mailto:") + address);
}

icalcomponent* eventComponent(const CalendarEvent& event, const QString& uid, const DateTime& stamp,
                              icaltimezone* zone) {
    icalcomponent* component = icalcomponent_new_vevent();
    icalcomponent_add_property(component, icalproperty_new_uid(uid.toUtf8().constData()));
    icalcomponent_add_property(component, icalproperty_new_dtstamp(timeIn(stamp, icaltimezone_get_utc_timezone())));
    icalcomponent_add_property(component, withZone(icalproperty_new_dtstart(timeIn(event.start, zone)), zone));
    icalcomponent_add_property(component, withZone(icalproperty_new_dtend(timeIn(event.end, zone)), zone));
    icalcomponent_add_property(component, icalproperty_new_summary(textValue(event.title).constData()));
    icalcomponent_add_property(component, icalproperty_new_description(textValue(event.description).constData()));
    if (event.url)
        icalcomponent_add_property(component, icalproperty_new_url(uriValue(*event.url).constData()));
    if (event.location)
        icalcomponent_add_property(component, icalproperty_new_location(textValue(*event.location).constData()));
    if (event.organizer)
        icalcomponent_add_property(component,
                                   icalproperty_new_organizer(calendarAddress(*event.organizer).constData()));
    for (const QString& attendee : event.attendees)
        icalcomponent_add_property(component, icalproperty_new_attendee(calendarAddress(attendee).constData()));
    icalcomponent_add_property(component, icalproperty_new_transp(ICAL_TRANSP_OPAQUE));
    return component;
}

}  // namespace

extern "C" Q_DECL_EXPORT QByteArray tivora_write_calendar_event(const CalendarEvent& event, const QString& uid,
                                                               const DateTime& stamp, const QByteArray& timeZoneId) {
    icaltimezone* zone = zoneFor(timeZoneId);

    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Tivora//Tivora//EN"));
    if (zone != icaltimezone_get_utc_timezone())
        icalcomponent_add_component(calendar.get(), zoneDefinition(zone));
    icalcomponent_add_component(calendar.get(), eventComponent(event, uid, stamp, zone));

    char* text = icalcomponent_as_ical_string_r(calendar.get());
    const QByteArray result(text);
    icalmemory_free_buffer(text);
    return result;
}
static_assert(std::is_same_v<decltype(tivora_write_calendar_event), WriteCalendarEventEntry>);

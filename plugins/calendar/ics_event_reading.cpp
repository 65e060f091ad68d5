// libTivoraCalendar.so, reading: the event of a scanned calendar code through libical.
#include "infrastructure/parsing/icalendar_event_fields.h"

#include <libical/ical.h>

#include <memory>
#include <type_traits>

namespace {

// Lets the parsed tree be freed by libical's own free call whenever the owning pointer goes out of
// scope, on every return path of the entry point.
struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// Maps a libical time onto the app's three kinds: a date without a time, a UTC instant, or a
// floating wall-clock time.
ICalendarTime calendarTime(icaltimetype time) {
    if (time.is_date)
        return {ICalendarTime::Kind::Date, time.year, time.month, time.day};
    if (icaltime_is_utc(time))
        return {ICalendarTime::Kind::Utc, time.year, time.month, time.day, time.hour, time.minute, time.second};
    // A time tied to a named zone is converted to UTC here, so the caller gets the instant and
    // never the zone itself.
    if (time.zone) {
        const icaltimetype utc = icaltime_convert_to_zone(time, icaltimezone_get_utc_timezone());
        return {ICalendarTime::Kind::Utc, utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second};
    }
    // With no zone and no UTC mark, the wall-clock fields are passed on unchanged as floating
    // time.
    return {ICalendarTime::Kind::Floating, time.year, time.month, time.day, time.hour, time.minute, time.second};
}

// A null pointer becomes no value rather than an empty string.
std::optional<QString> text(const char* value) {
    return value ? std::optional(QString::fromUtf8(value)) : std::nullopt;
}

// Collects the value of each ATTENDEE property in libical's order; an event without attendees
// gives an empty list.
QStringList attendees(icalcomponent* event) {
    QStringList addresses;
    for (icalproperty* attendee = icalcomponent_get_first_property(event, ICAL_ATTENDEE_PROPERTY); attendee;
         attendee = icalcomponent_get_next_property(event, ICAL_ATTENDEE_PROPERTY))
        addresses.append(QString::fromUtf8(icalproperty_get_attendee(attendee)));
    return addresses;
}

// Reads properties that have no dedicated getter, here the URL: the first such property's value as
// a string, or no value when there is none.
std::optional<QString> propertyText(icalcomponent* event, icalproperty_kind kind) {
    icalproperty* property = icalcomponent_get_first_property(event, kind);
    return property ? text(icalproperty_get_value_as_string(property)) : std::nullopt;
}

// The event itself, or the first event inside a calendar object.
icalcomponent* firstEvent(icalcomponent* component) {
    // Accepts a bare VEVENT or a container of components; from a container only the first VEVENT
    // is taken and any later ones are ignored.
    if (icalcomponent_isa(component) == ICAL_VEVENT_COMPONENT)
        return component;
    return icalcomponent_get_first_component(component, ICAL_VEVENT_COMPONENT);
}

}  // namespace

// Exported with C linkage so it can be looked up by name; it gives no value unless the text yields
// one event with a valid start and end.
extern "C" Q_DECL_EXPORT std::optional<ICalendarEventFields> tivora_read_calendar_event(const QByteArray& message) {
    const Component component(icalparser_parse_string(message.constData()));
    // A failed parse and an object without any VEVENT both leave event null and end in no value.
    icalcomponent* event = component ? firstEvent(component.get()) : nullptr;
    if (!event)
        return std::nullopt;
    // Without its own end or duration libical would take the start as the end.
    if (!icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY) &&
        !icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY))
        return std::nullopt;
    const icaltimetype start = icalcomponent_get_dtstart(event);
    const icaltimetype end = icalcomponent_get_dtend(event);
    // A missing or malformed start or end rejects the whole event instead of passing on guessed
    // times.
    if (icaltime_is_null_time(start) || icaltime_is_null_time(end) || !icaltime_is_valid_time(start) ||
        !icaltime_is_valid_time(end))
        return std::nullopt;
    // Only the first ORGANIZER property is read.
    icalproperty* organizer = icalcomponent_get_first_property(event, ICAL_ORGANIZER_PROPERTY);
    return ICalendarEventFields{.summary = text(icalcomponent_get_summary(event)),
                                .description = text(icalcomponent_get_description(event)),
                                .url = propertyText(event, ICAL_URL_PROPERTY),
                                .location = text(icalcomponent_get_location(event)),
                                .organizer = organizer ? std::optional(QString::fromUtf8(icalproperty_get_organizer(organizer)))
                                                       : std::nullopt,
                                .attendees = attendees(event),
                                .start = calendarTime(start),
                                .end = calendarTime(end)};
}
// Checks at compile time that the exported function has exactly the type ReadCalendarEventEntry,
// so a changed signature breaks the build.
static_assert(std::is_same_v<decltype(tivora_read_calendar_event), ReadCalendarEventEntry>);

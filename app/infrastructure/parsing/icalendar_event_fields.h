#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// A start or end as an iCalendar event gives it: a date alone, a time in UTC (a time in a named
// zone is converted to UTC), or a floating time, read in the device's zone.
struct ICalendarTime {
    enum class Kind { Date, Utc, Floating };

    Kind kind = Kind::Floating;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The values of an iCalendar event as written; organizer and attendees are calendar addresses
// ("mailto:...").
struct ICalendarEventFields {
    std::optional<QString> summary;
    std::optional<QString> description;
    std::optional<QString> url;
    std::optional<QString> location;
    std::optional<QString> organizer;
    QStringList attendees;
    ICalendarTime start;
    ICalendarTime end;
};

// The entry point "tivora_read_calendar_event" of libTivoraCalendar.so: the event of an iCalendar
// text, or the first event inside a calendar object, when it has a valid start and its own end or
// duration; none otherwise.
using ReadCalendarEventEntry = std::optional<ICalendarEventFields>(const QByteArray& text);

#pragma once

#include "core/time/date_time.h"

#include <QString>
#include <QStringList>

#include <optional>

// A timed, busy event to add to a calendar. Organizer and attendees are e-mail addresses.
struct CalendarEvent {
    QString calendarId;
    QString title;
    QString description;
    std::optional<QString> url;
    DateTime start;
    DateTime end;
    std::optional<QString> location;
    std::optional<QString> organizer;
    QStringList attendees;

    bool operator==(const CalendarEvent&) const = default;
};

#pragma once

#include "platform/calendar/calendar_event.h"

#include <QByteArray>
#include <QString>

// Writes one event as an iCalendar file through libical. Start and end are written as the
// wall-clock times of the given time zone (an IANA name), with that zone's definition; a zone
// libical does not know gives UTC times.
class IcsEventWriter {
public:
    static QByteArray write(const CalendarEvent& event, const QString& uid, const DateTime& stamp,
                            const QByteArray& timeZoneId);
};

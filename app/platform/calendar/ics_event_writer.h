#pragma once

#include "platform/calendar/calendar_event.h"

#include <QByteArray>
#include <QString>

// The entry point "tivora_write_calendar_event" of libTivoraCalendar.so: IcsEventWriter::write.
using WriteCalendarEventEntry = QByteArray(const CalendarEvent& event, const QString& uid, const DateTime& stamp,
                                           const QByteArray& timeZoneId);

// Writes one event as an iCalendar file through libical, in libTivoraCalendar.so, opened on the
// first event. Start and end are written as the wall-clock times of the given time zone, named by
// its IANA identifier and defined in the file; a zone without offset, or one libical does not know,
// gives UTC times ending in "Z". Throws FeatureUnavailable, naming the library, when it cannot be
// opened.
class IcsEventWriter {
public:
    static QByteArray write(const CalendarEvent& event, const QString& uid, const DateTime& stamp,
                            const QByteArray& timeZoneId);
};

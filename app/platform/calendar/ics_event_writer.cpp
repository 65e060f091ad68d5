/*
 * Passes every argument unchanged to the tivora_write_calendar_event entry point, fetched through
 * FeatureLibraries::calendar(), and returns its bytes.
 */
#include "platform/calendar/ics_event_writer.h"

#include "core/plugins/feature_libraries.h"

QByteArray IcsEventWriter::write(const CalendarEvent& event, const QString& uid, const DateTime& stamp,
                                 const QByteArray& timeZoneId) {
    return FeatureLibraries::calendar().entry<WriteCalendarEventEntry>("tivora_write_calendar_event")(event, uid, stamp, timeZoneId);
}

#include "platform/calendar/ics_event_writer.h"

#include "core/plugins/feature_library.h"

QByteArray IcsEventWriter::write(const CalendarEvent& event, const QString& uid, const DateTime& stamp,
                                 const QByteArray& timeZoneId) {
    static FeatureLibrary library(QStringLiteral("libTivoraCalendar.so"), QStringLiteral("Calendar"));
    return library.entry<WriteCalendarEventEntry>("tivora_write_calendar_event")(event, uid, stamp, timeZoneId);
}

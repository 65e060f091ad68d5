/*
 * Keeps the app's one calendar as a folder of .ics files. calendars() makes the folder and marks
 * the calendar read-only when it cannot be made or written. createEvent() writes each event to a
 * file named by a fresh UUID and returns that UUID.
 */
#include "platform/calendar/ics_calendar_store.h"

#include "core/time/clock.h"
#include "platform/calendar/calendar_not_found_exception.h"
#include "platform/calendar/ics_event_writer.h"
#include "platform/files/private_file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimeZone>
#include <QUuid>

const QString IcsCalendarStore::calendarId = QStringLiteral("tivora");

IcsCalendarStore::IcsCalendarStore(QString folder, QByteArray timeZoneId)
    : folder_(std::move(folder)), timeZoneId_(std::move(timeZoneId)) {}

QString IcsCalendarStore::defaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("calendar"));
}

// The folder belongs to the app: nothing has to be granted.
QCoro::Task<bool> IcsCalendarStore::hasAccess() {
    co_return true;
}

QCoro::Task<bool> IcsCalendarStore::requestAccess() {
    co_return true;
}

QCoro::Task<QList<DeviceCalendar>> IcsCalendarStore::calendars() {
    // mkpath runs first, so a folder not yet made still counts as writable; a failure marks the
    // calendar read-only instead of throwing.
    const bool writable = QDir().mkpath(folder_) && QFileInfo(folder_).isWritable();
    co_return QList<DeviceCalendar>{{calendarId, QStringLiteral("Tivora"), !writable}};
}

QCoro::Task<QString> IcsCalendarStore::createEvent(CalendarEvent event) {
    if (event.calendarId != calendarId)
        throw CalendarNotFoundException(QStringLiteral("no calendar %1").arg(event.calendarId));
    // An empty zone from the constructor means the system's zone, looked up again for each event.
    const QByteArray zone = timeZoneId_.isEmpty() ? QTimeZone::systemTimeZoneId() : timeZoneId_;
    // The same UUID names the file and goes to the writer as the event's uid, so the identifier
    // returned matches the stored file.
    const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    PrivateFileWriter::write(folder_, uid + QStringLiteral(".ics"),
                             IcsEventWriter::write(event, uid, Clock::current().now(), zone));
    co_return uid;
}

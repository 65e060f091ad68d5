#pragma once

#include "platform/calendar/calendar_store.h"
#include "platform/files/file_write_exception.h"

#include <QList>
#include <QStringList>

namespace test {

// A calendar facility whose access, calendars and answers the test sets; records what it is asked.
// Members are returned as copies: the compiler moves from a member named in a co_return.
class RecordingCalendarStore : public CalendarStore {
public:
    QCoro::Task<bool> hasAccess() override {
        calls << QStringLiteral("hasAccess");
        co_return access;
    }
    QCoro::Task<bool> requestAccess() override {
        calls << QStringLiteral("requestAccess");
        access = grantsAccess;
        co_return access;
    }
    QCoro::Task<QList<DeviceCalendar>> calendars() override {
        calls << QStringLiteral("calendars");
        if (listingFails)
            throw FileWriteException(QStringLiteral("listing failed"));
        co_return QList<DeviceCalendar>(available);
    }
    QCoro::Task<QString> createEvent(CalendarEvent event) override {
        created << event;
        if (writeFails)
            throw FileWriteException(QStringLiteral("disk full"));
        co_return QString(eventId);
    }

    bool access = true;
    bool grantsAccess = true;
    bool listingFails = false;
    bool writeFails = false;
    QString eventId = QStringLiteral("event-1");
    QList<DeviceCalendar> available{{QStringLiteral("home"), QStringLiteral("Home"), false}};
    QStringList calls;
    QList<CalendarEvent> created;
};

}  // namespace test

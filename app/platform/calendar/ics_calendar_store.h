#pragma once

#include "platform/calendar/calendar_store.h"

#include <QByteArray>
#include <QString>

// One calendar of the app: a folder holding each event as its own .ics file, written in the
// device's time zone.
class IcsCalendarStore : public CalendarStore {
public:
    static const QString calendarId;

    explicit IcsCalendarStore(QString folder = defaultFolder(), QByteArray timeZoneId = {});

    QCoro::Task<bool> hasAccess() override;
    QCoro::Task<bool> requestAccess() override;
    QCoro::Task<QList<DeviceCalendar>> calendars() override;
    QCoro::Task<QString> createEvent(CalendarEvent event) override;

    static QString defaultFolder();

private:
    QString folder_;
    QByteArray timeZoneId_;
};

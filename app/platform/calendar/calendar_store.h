#pragma once

#include "platform/calendar/calendar_event.h"
#include "platform/calendar/device_calendar.h"

#include <QCoro/QCoroTask>
#include <QList>

// The device's calendars.
class CalendarStore {
public:
    virtual ~CalendarStore() = default;

    virtual QCoro::Task<bool> hasAccess() = 0;
    // True when access is granted after asking.
    virtual QCoro::Task<bool> requestAccess() = 0;
    virtual QCoro::Task<QList<DeviceCalendar>> calendars() = 0;
    // The new event's identifier; throws when the event could not be stored.
    virtual QCoro::Task<QString> createEvent(CalendarEvent event) = 0;
};

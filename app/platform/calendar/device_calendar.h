#pragma once

#include <QString>

// A calendar of the device that events can be added to unless it is read-only.
struct DeviceCalendar {
    QString id;
    QString name;
    bool isReadOnly = false;

    bool operator==(const DeviceCalendar&) const = default;
};

#pragma once

#include <QString>

// The values of the calendar-event form.
struct QrCalendarFormModel {
    QString summary;
    QString description;
    QString url;
    QString startDate;
    QString endDate;

    bool operator==(const QrCalendarFormModel&) const = default;
};

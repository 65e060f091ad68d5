#pragma once

#include "core/time/date_time.h"
#include "domain/creation/forms/date_picker_mode.h"

#include <QString>
#include <QStringList>

#include <optional>

// The text a date field writes into its control, in the locale's numeric date ("yMd") and
// hour-and-minute ("jm") forms, and its reading back. Dates are local wall-clock times.
namespace FormDateText {

// Time: "jm"; date, month and year: "yMd"; date and time: the "yMd" text, ", ", the "jm" text.
QString format(const DateTime& value, DatePickerMode mode, const QString& localeName);
// The empty text and a text that is not in the mode's form read as no date. For date and time
// every "," is dropped first and the text read as "yMd", a space, "jm".
std::optional<DateTime> parse(const QString& text, DatePickerMode mode, const QString& localeName);

// The picker's wheels in the order their fields stand in the mode's text: "day", "month", "year",
// "hour", "minute" and, where the locale's clock counts 12 hours, "period".
QStringList wheels(DatePickerMode mode, const QString& localeName);
// The names of the morning and afternoon halves ("AM", "PM") when the locale's clock counts 12 hours;
// none for a 24-hour clock.
QStringList dayPeriods(const QString& localeName);
// Whether the locale writes the hour with two digits ("04:05" rather than "4:05").
bool twoDigitHours(const QString& localeName);

}  // namespace FormDateText

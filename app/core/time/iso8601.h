#pragma once

#include "core/time/date_time.h"

#include <QString>
#include <QStringView>

#include <optional>

// The ISO 8601 forms that records write and read.
namespace Iso8601 {

// "yyyyMMdd'T'HHmmss" from the value's own fields, followed by "Z" when the value is UTC, so a
// UTC time reads back as UTC. Milliseconds are dropped.
QString basicForm(const DateTime& value);

// Reads a date with or without separators, an optional time ("T" or a blank before it, colons
// optional, a fraction after "." or ","), and an optional zone ("Z" or an offset such as +02:00).
// With a zone the result is UTC; without one it is a local time. Null when the text is no such
// date or names an impossible one.
std::optional<DateTime> parse(QStringView text);

}  // namespace Iso8601

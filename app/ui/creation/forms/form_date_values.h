#pragma once

#include "core/time/date_time.h"

#include <QString>

#include <optional>

// The dates that the date fields wrote into their controls, read back in the current locale.
namespace FormDateValues {
std::optional<DateTime> dateAndTime(const QString& text);
std::optional<DateTime> date(const QString& text);
}  // namespace FormDateValues

#pragma once

#include <QtGlobal>

#include <optional>

// Numbers from outside (remote configuration, service answers, stored files) may hold any value:
// arithmetic on them stops at the ends of qint64 instead of overflowing.
namespace OutsideNumber {

qint64 add(qint64 a, qint64 b);
qint64 multiply(qint64 a, qint64 b);
qint64 secondsToMilliseconds(qint64 seconds);

// A JSON number as a whole number, its fraction dropped and held within qint64; nothing for NaN.
std::optional<qint64> wholeNumber(double value);

}  // namespace OutsideNumber

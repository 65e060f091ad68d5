#pragma once

#include <QString>

// Decimal numbers written as the records write them.
namespace DecimalText {

// The shortest decimal that reads back as the same value: whole numbers keep one decimal (40.0),
// magnitudes below one millionth (zero excepted) and from 1e21 on take the exponent form (1e-7,
// 1.5e+21).
QString shortest(double value);

// The same digits without the exponent form, so any reader of plain decimals takes them (1e-7 is
// written 0.0000001).
QString plain(double value);

// Exactly `decimals` decimals of the value held in floating point: a value held slightly below a
// half goes down, an exact half goes away from zero, and a negative value that rounds to zero keeps
// its minus sign (-0.00).
QString fixed(double value, int decimals);

}  // namespace DecimalText

/*
 * Saturating qint64 arithmetic. The overflow-checking builtins report a wrapped result, and the
 * sign of the true result picks which end to clamp to.
 */
#include "core/values/outside_number.h"

#include <cmath>
#include <limits>

namespace OutsideNumber {

namespace {

constexpr qint64 lowest = std::numeric_limits<qint64>::min();
constexpr qint64 highest = std::numeric_limits<qint64>::max();

}  // namespace

qint64 add(qint64 a, qint64 b) {
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b < 0 ? lowest : highest;
    return sum;
}

qint64 multiply(qint64 a, qint64 b) {
    qint64 product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) == (b < 0) ? highest : lowest;
    return product;
}

qint64 secondsToMilliseconds(qint64 seconds) {
    return multiply(seconds, 1000);
}

std::optional<qint64> wholeNumber(double value) {
    if (std::isnan(value))
        return std::nullopt;
    // 2^63 is the first double past the top; the bottom, -2^63, is exact.
    if (value >= 0x1p63)
        return highest;
    if (value <= -0x1p63)
        return lowest;
    // The cast truncates toward zero, so -2.7 becomes -2.
    return static_cast<qint64>(value);
}

}  // namespace OutsideNumber

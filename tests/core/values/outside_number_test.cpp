/*
 * Tests OutsideNumber's saturating arithmetic. Sums, products and the seconds-to-milliseconds step
 * clamp to the qint64 range instead of overflowing. wholeNumber turns a double into a qint64 by
 * truncation, clamps out-of-range values and infinities, and returns no value for NaN.
 */
#include "core/values/outside_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr qint64 lowest = std::numeric_limits<qint64>::min();
constexpr qint64 highest = std::numeric_limits<qint64>::max();

TEST(OutsideNumberTest, ArithmeticStopsAtTheEndsOfTheRange) {
    EXPECT_EQ(OutsideNumber::add(highest, 1), highest);
    EXPECT_EQ(OutsideNumber::add(lowest, -1), lowest);
    // Operands of opposite signs cannot overflow, so the plain sum -1 comes through.
    EXPECT_EQ(OutsideNumber::add(highest, lowest), -1);
    EXPECT_EQ(OutsideNumber::multiply(highest, -2), lowest);
    EXPECT_EQ(OutsideNumber::multiply(lowest, -1), highest);
    EXPECT_EQ(OutsideNumber::secondsToMilliseconds(highest), highest);
    EXPECT_EQ(OutsideNumber::secondsToMilliseconds(lowest), lowest);
    EXPECT_EQ(OutsideNumber::secondsToMilliseconds(3600), 3'600'000);
}

TEST(OutsideNumberTest, JsonNumbersBecomeWholeNumbersWithinTheRange) {
    EXPECT_EQ(OutsideNumber::wholeNumber(1e308), highest);
    // 2^63 is one past the largest qint64, so it clamps. -2^63 is exactly the lowest value and is
    // kept as it is.
    EXPECT_EQ(OutsideNumber::wholeNumber(0x1p63), highest);
    EXPECT_EQ(OutsideNumber::wholeNumber(-0x1p63), lowest);
    EXPECT_EQ(OutsideNumber::wholeNumber(-1e308), lowest);
    EXPECT_EQ(OutsideNumber::wholeNumber(std::numeric_limits<double>::infinity()), highest);
    EXPECT_EQ(OutsideNumber::wholeNumber(-std::numeric_limits<double>::infinity()), lowest);
    EXPECT_EQ(OutsideNumber::wholeNumber(1768471200000.9), 1768471200000);
    EXPECT_EQ(OutsideNumber::wholeNumber(std::nan("")), std::nullopt);
}

}  // namespace

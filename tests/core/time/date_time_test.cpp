/*
 * Tests DateTime's UTC flag, formatting and ISO text. Equality compares both the instant and
 * whether the value is UTC, while isAtSameMomentAs compares only the instant. format reads
 * ICU-style patterns in the value's own zone, with an optional locale name.
 */
#include "core/time/date_time.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTimeTest, UtcFlagTakesPartInEqualityButNotInTheInstant) {
    const DateTime local = DateTime::local(2024, 3, 5, 14, 7, 9, 120);
    const DateTime utc = local.toUtc();
    EXPECT_FALSE(local == utc);
    EXPECT_TRUE(local.isAtSameMomentAs(utc));
    // Converting back to local time gives an equal value, milliseconds included.
    EXPECT_EQ(utc.toLocal(), local);
    EXPECT_EQ(local.millisecond(), 120);
}

TEST(DateTimeTest, FormatsWithIcuPatternsInItsOwnZone) {
    EXPECT_EQ(DateTime::utc(2024, 3, 5, 14, 7, 9).format(QStringLiteral("yyyyMMdd'T'HHmmss")),
              QStringLiteral("20240305T140709"));
    EXPECT_EQ(DateTime::local(2024, 12, 31, 23, 59, 1).format(QStringLiteral("yyyyMMdd'T'HHmmss")),
              QStringLiteral("20241231T235901"));
    EXPECT_EQ(DateTime::utc(2024, 3, 5).format(QStringLiteral("EEEE d MMMM"), QStringLiteral("de_DE")),
              QStringLiteral("Dienstag 5 März"));
}

TEST(DateTimeTest, IsoTextMarksUtc) {
    EXPECT_EQ(DateTime::utc(2024, 3, 5, 14, 7, 9, 5).toIso8601String(), QStringLiteral("2024-03-05T14:07:09.005Z"));
    // Local values get no zone marker. Milliseconds are written with three digits even when they
    // are zero.
    EXPECT_EQ(DateTime::local(2024, 3, 5, 14, 7, 9).toIso8601String(), QStringLiteral("2024-03-05T14:07:09.000"));
}

}  // namespace

/*
 * Tests Iso8601::parse and basicForm. parse accepts dates with or without separators, an optional
 * time after T or a space, fractions cut to milliseconds, and an optional Z or offset. A value
 * with a zone comes back as UTC and one without as local time. Anything else gives no value.
 */
#include "core/time/iso8601.h"

#include <gtest/gtest.h>

namespace {

TEST(Iso8601Test, ReadsTheFormsWithAndWithoutSeparators) {
    const struct {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"20250301T093000", DateTime::local(2025, 3, 1, 9, 30)},
        {"2025-03-01T09:30:00", DateTime::local(2025, 3, 1, 9, 30)},
        {"2025-03-01 09:30", DateTime::local(2025, 3, 1, 9, 30)},
        {"20250301", DateTime::local(2025, 3, 1)},
        {"2025-03-01T09:30:00.1234", DateTime::local(2025, 3, 1, 9, 30, 0, 123)},
        {"20250301T093000Z", DateTime::utc(2025, 3, 1, 9, 30)},
        {"2025-03-01T09:30:00z", DateTime::utc(2025, 3, 1, 9, 30)},
        {"2025-03-01T09:30:00+02:00", DateTime::utc(2025, 3, 1, 7, 30)},
        {"20250301T093000-0130", DateTime::utc(2025, 3, 1, 11, 0)},
    };
    // An offset is subtracted to reach UTC: 09:30+02:00 becomes 07:30Z, and 09:30-01:30 becomes
    // 11:00Z. The fraction .1234 is cut, not rounded, to 123 milliseconds.
    for (const auto& c : cases)
        EXPECT_EQ(Iso8601::parse(QString::fromLatin1(c.text)), c.expected) << c.text;
}

// Refused here: an empty string, a year alone, month 13, 30 February, hour 25, an unknown zone
// letter, any trailing text even if it is only a newline, and a word.
TEST(Iso8601Test, RejectsWhatIsNoDate) {
    for (const char* text : {"", "2025", "2025-13-01", "20250230", "20250301T250000", "20250301T093000Q",
                             "20250301T093000Z\n", "yesterday"})
        EXPECT_FALSE(Iso8601::parse(QString::fromLatin1(text)).has_value()) << text;
}

TEST(Iso8601Test, TheBasicFormReadsBackInItsOwnZone) {
    const DateTime local = DateTime::local(2025, 12, 31, 23, 59, 58, 700);
    // basicForm drops the milliseconds, so reading it back gives the value without its 700 ms.
    EXPECT_EQ(Iso8601::basicForm(local), QStringLiteral("20251231T235958"));
    EXPECT_EQ(Iso8601::parse(Iso8601::basicForm(local)), DateTime::local(2025, 12, 31, 23, 59, 58));

    const DateTime utc = DateTime::utc(2025, 1, 2, 3, 4, 5);
    EXPECT_EQ(Iso8601::basicForm(utc), QStringLiteral("20250102T030405Z"));
    EXPECT_EQ(Iso8601::parse(Iso8601::basicForm(utc)), utc);
}

}  // namespace

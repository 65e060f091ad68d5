/*
 * Checks FormDateText in every registered locale: date-and-time text it formats must parse back to
 * the same value, and en_US and de_DE must give exact expected strings. It also checks which
 * picker wheels each mode and locale yields, in text order, along with the day-period names and
 * hour padding of some locales.
 */
#include "domain/creation/forms/form_date_text.h"
#include "resources/l10n/catalog_registry.h"

#include <gtest/gtest.h>

namespace {

TEST(FormDateTextTest, DateAndTimeReadsBackToTheSameMinuteInEveryLocale) {
    const DateTime afternoon = DateTime::local(2026, 12, 14, 15, 5);
    const DateTime morning = DateTime::local(2027, 1, 3, 9, 41);
    // Pins the catalog at 21 locales, so adding or removing one fails here instead of quietly
    // changing what the loop covers.
    ASSERT_EQ(CatalogRegistry::localeNames().size(), 21);
    for (const QString& locale : CatalogRegistry::localeNames()) {
        // One afternoon value and one morning value with a single-digit hour, so both day periods
        // and both hour widths go through a round trip.
        for (const DateTime& value : {afternoon, morning}) {
            const QString text = FormDateText::format(value, DatePickerMode::dateAndTime, locale);
            const auto read = FormDateText::parse(text, DatePickerMode::dateAndTime, locale);
            ASSERT_TRUE(read) << locale.toStdString() << ": " << text.toStdString();
            EXPECT_EQ(*read, value) << locale.toStdString() << ": " << text.toStdString();
        }
    }
}

TEST(FormDateTextTest, ModesUseTheLocalesNumericDateAndTime) {
    const DateTime value = DateTime::local(2026, 12, 14, 15, 5);
    const QString locale = QStringLiteral("en_US");
    EXPECT_EQ(FormDateText::format(value, DatePickerMode::date, locale), QStringLiteral("12/14/2026"));
    // The en_US time has a narrow no-break space, U+202F, before the day period; a plain space
    // would not compare equal.
    EXPECT_EQ(FormDateText::format(value, DatePickerMode::time, locale), QString::fromUtf16(u"3:05\u202fPM"));
    EXPECT_EQ(FormDateText::format(value, DatePickerMode::dateAndTime, QStringLiteral("de_DE")),
              QStringLiteral("14.12.2026, 15:05"));
    EXPECT_EQ(FormDateText::parse(QStringLiteral("12/14/2026"), DatePickerMode::date, locale),
              DateTime::local(2026, 12, 14));
    // An empty text and a word that is not a date both parse to nothing, not to a default value.
    EXPECT_FALSE(FormDateText::parse(QString(), DatePickerMode::date, locale));
    EXPECT_FALSE(FormDateText::parse(QStringLiteral("tomorrow"), DatePickerMode::dateAndTime, locale));
}

TEST(FormDateTextTest, WheelsFollowTheOrderAndClockOfTheLocalesText) {
    struct Case {
        const char* locale;
        DatePickerMode mode;
        QStringList wheels;
    };
    const QStringList usDate{"month", "day", "year"};
    const QStringList usTime{"hour", "minute", "period"};
    const Case cases[] = {
        {"en_US", DatePickerMode::dateAndTime, usDate + usTime},
        {"en_US", DatePickerMode::date, usDate},
        {"en_US", DatePickerMode::time, usTime},
        {"en_US", DatePickerMode::monthAndYear, {"month", "year"}},
        {"de_DE", DatePickerMode::dateAndTime, {"day", "month", "year", "hour", "minute"}},
        {"ja_JP", DatePickerMode::dateAndTime, {"year", "month", "day", "hour", "minute"}},
        {"ko_KR", DatePickerMode::time, {"period", "hour", "minute"}},
    };
    // Each list gives the wheels in the order their fields appear in that locale's formatted text,
    // so ko_KR puts the day period first and the 24-hour locales have none.
    for (const Case& c : cases)
        EXPECT_EQ(FormDateText::wheels(c.mode, QString::fromLatin1(c.locale)), c.wheels) << c.locale;

    EXPECT_EQ(FormDateText::dayPeriods(QStringLiteral("en_US")), (QStringList{"AM", "PM"}));
    EXPECT_EQ(FormDateText::dayPeriods(QStringLiteral("ko_KR")), (QStringList{QString::fromUtf16(u"오전"), QString::fromUtf16(u"오후")}));
    // A 24-hour locale has no day-period names.
    EXPECT_TRUE(FormDateText::dayPeriods(QStringLiteral("de_DE")).isEmpty());
    EXPECT_TRUE(FormDateText::twoDigitHours(QStringLiteral("de_DE")));
    EXPECT_FALSE(FormDateText::twoDigitHours(QStringLiteral("ja_JP")));
    EXPECT_FALSE(FormDateText::twoDigitHours(QStringLiteral("en_US")));
}

}  // namespace

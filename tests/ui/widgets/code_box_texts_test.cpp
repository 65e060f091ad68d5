/*
 * Checks the text helpers behind each history row: the date chosen by its age against a given now
 * and locale, the title with its hyphens made unbreakable, and the label for created versus
 * scanned codes.
 */
#include "core/time/date_time.h"
#include "resources/l10n/localizations.h"
#include "support/wait_for.h"
#include "ui/widgets/code_box_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(CodeBoxTextsTest, TheDateShowsTheYearTheDayOrTheTimeByAge) {
    const DateTime now = DateTime::local(2026, 3, 10, 18, 0);
    // A date in an earlier year shows only its year. One two days back shows month and day in the
    // locale's own form. One about 34 hours back still shows its 24-hour time.
    const struct {
        DateTime date;
        const char* locale;
        const char* expected;
    } cases[] = {
        {DateTime::local(2025, 2, 3, 9, 5), "en_US", "2025"},
        {DateTime::local(2026, 3, 8, 9, 5), "en_US", "Mar 8"},
        {DateTime::local(2026, 3, 8, 9, 5), "de_DE", "8. März"},
        {DateTime::local(2026, 3, 10, 13, 0), "en_US", "13:00"},
        // One day and some hours is still shown by its time.
        {DateTime::local(2026, 3, 9, 7, 45), "en_US", "07:45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CodeBoxTexts::formatDate(c.date, now, QString::fromLatin1(c.locale)), QString::fromUtf8(c.expected))
            << c.date.toIso8601String().toStdString() << " " << c.locale;
    }
}

TEST(CodeBoxTextsTest, TitlesKeepTheirHyphensUnbroken) {
    // The catalog is loaded first because label() takes its texts from it.
    test::waitFor(Localizations::instance().loadPreferred());
    EXPECT_EQ(CodeBoxTexts::title(QStringLiteral("Wi-Fi At-Home")), QStringLiteral("Wi\u2011Fi At\u2011Home"));
    EXPECT_EQ(CodeBoxTexts::label(true), QStringLiteral("Created"));
    EXPECT_EQ(CodeBoxTexts::label(false), QStringLiteral("Scanned"));
}

}  // namespace

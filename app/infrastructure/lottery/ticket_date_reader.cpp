#include "infrastructure/lottery/ticket_date_reader.h"

#include "core/time/clock.h"
#include "infrastructure/lottery/ticket_text_patterns.h"

#include <QRegularExpression>

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include <memory>
#include <optional>

namespace {

using TicketTextPatterns::space;

const QRegularExpression datePattern(
    QStringLiteral("(\\b\\d{2}/\\d{2}/(?:\\d{2}|\\d{4})\\b)|(\\b[A-Za-z]{3}%1?[A-Za-z]{2,3}\\d{2}%1(?:\\d{2}|\\d{4})\\b)|"
                   "(\\b[A-Za-z]{3}%1\\d{2}%1(?:\\d{2}|\\d{4})\\b)|(\\b[A-Za-z]{3}\\d{2}%1(?:\\d{2}|\\d{4})\\b)")
        .arg(space));

const QRegularExpression twoDigitYear(QStringLiteral("(?<!\\d)\\d{2}\\z"));

// Tried in this order; the first that reads the whole text gives the date.
const QStringList dateFormats{
    QStringLiteral("MM/dd/yy"),         QStringLiteral("MM/dd/yyyy"),      QStringLiteral("EEE MMMdd yy"),
    QStringLiteral("EEE MMM dd yy"),    QStringLiteral("EEE MMM dd yyyy"), QStringLiteral("EEE MMMdd yyyy"),
    QStringLiteral("MMM dd yyyy"),
};

icu::UnicodeString toUnicode(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int32_t>(text.size()));
}

// The start of the two-digit-year window: 80 years before the clock's now.
UDate windowStart() {
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar calendar(status);
    calendar.setTime(static_cast<UDate>(Clock::current().now().millisecondsSinceEpoch()), status);
    calendar.add(UCAL_YEAR, -80, status);
    return calendar.getTime(status);
}

std::optional<DateTime> parse(const QString& text, QString pattern) {
    // A year written with two digits goes through the window under a four-digit format too.
    if (twoDigitYear.match(text).hasMatch())
        pattern.replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(toUnicode(pattern), icu::Locale("en_US"), status);
    if (U_FAILURE(status))
        return std::nullopt;
    // Strict fields and calendar (no 31 April); the white space between fields may differ.
    format.setLenient(false);
    format.setBooleanAttribute(UDAT_PARSE_ALLOW_WHITESPACE, true, status);
    format.set2DigitYearStart(windowStart(), status);
    icu::GregorianCalendar calendar(icu::Locale("en_US"), status);
    calendar.setLenient(false);
    calendar.clear();
    const icu::UnicodeString source = toUnicode(text);
    icu::ParsePosition position(0);
    format.parse(source, calendar, position);
    if (U_FAILURE(status) || position.getErrorIndex() >= 0 || position.getIndex() != source.length())
        return std::nullopt;
    // The weekday is read, never compared with the date.
    calendar.clear(UCAL_DAY_OF_WEEK);
    const int year = calendar.get(UCAL_EXTENDED_YEAR, status);
    const int month = calendar.get(UCAL_MONTH, status) + 1;
    const int day = calendar.get(UCAL_DATE, status);
    if (U_FAILURE(status))
        return std::nullopt;
    return DateTime::local(year, month, day);
}

}  // namespace

QList<DateTime> readTicketDates(const QString& visualLine) {
    QList<DateTime> dates;
    for (auto it = datePattern.globalMatch(visualLine); it.hasNext();) {
        const QString text = it.next().captured().trimmed();
        for (const QString& pattern : dateFormats) {
            if (const auto date = parse(text, pattern)) {
                dates.append(*date);
                break;
            }
        }
    }
    return dates;
}

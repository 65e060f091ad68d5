/*
 * Writes the compact date-time form and reads the looser forms through one shared regular
 * expression whose numbered groups parse() picks apart: groups 1 to 3 hold the date, 4 to 7 the
 * time and its fraction, 8 the whole zone, and 9 to 11 the offset's sign, hours and minutes. A
 * text with a zone becomes a UTC instant, and one without becomes a local time.
 */
#include "core/time/iso8601.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace {

// Built once on first use and shared by every call. The final \z anchor means nothing may follow
// the zone.
const QRegularExpression& pattern() {
    static const QRegularExpression form(
        QStringLiteral(R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d))"                        // date
                       R"((?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"  // time
                       R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?\z)"));           // zone
    return form;
}

// An absent or empty group counts as 0, so a date-only text yields midnight.
int number(const QRegularExpressionMatch& match, int group) {
    return match.capturedView(group).isEmpty() ? 0 : match.capturedView(group).toInt();
}

}  // namespace

namespace Iso8601 {

QString basicForm(const DateTime& value) {
    const QChar zero(u'0');
    QString text = QStringLiteral("%1%2%3T%4%5%6")
                       .arg(value.year(), 4, 10, zero)
                       .arg(value.month(), 2, 10, zero)
                       .arg(value.day(), 2, 10, zero)
                       .arg(value.hour(), 2, 10, zero)
                       .arg(value.minute(), 2, 10, zero)
                       .arg(value.second(), 2, 10, zero);
    if (value.isUtc())
        text += QLatin1Char('Z');
    return text;
}

std::optional<DateTime> parse(QStringView text) {
    const auto match = pattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // QDate and QTime reject impossible fields such as month 13 or hour 24, and the validity check
    // below then returns null.
    const QDate date(number(match, 1), number(match, 2), number(match, 3));
    // Only the first three fraction digits count, and a short fraction is padded on the right:
    // ".5" gives 500 and ".123456" gives 123. No fraction gives 0.
    const int millisecond = match.capturedView(7).left(3).toString().leftJustified(3, u'0').toInt();
    const QTime time(number(match, 4), number(match, 5), number(match, 6), millisecond);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    if (match.capturedView(8).isEmpty())
        return DateTime::fromQDateTime(QDateTime(date, time, Qt::LocalTime));
    // The fields are first read as if they were UTC. The offset below then shifts them to the real
    // instant, and a plain "Z" needs no shift.
    qint64 milliseconds = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    if (!match.capturedView(9).isEmpty()) {
        const int offsetMinutes = number(match, 10) * 60 + number(match, 11);
        // Subtracting the offset turns wall-clock time into UTC. For 12:00+02:00, the 120 minutes
        // are taken from 12:00 UTC, giving 10:00 UTC. A minus sign adds the offset instead.
        milliseconds -= (match.capturedView(9) == u"-" ? -1 : 1) * offsetMinutes * 60'000LL;
    }
    return DateTime::fromMillisecondsSinceEpoch(milliseconds, true);
}

}  // namespace Iso8601

/*
 * DateTime holds milliseconds since the epoch and a UTC flag. Each field accessor rebuilds a
 * QDateTime from these two, in UTC or in local time, so local fields follow the machine's current
 * time zone. Construction from fields goes through QDateTime to get the milliseconds. Formatting
 * uses ICU's SimpleDateFormat with an ICU pattern and locale, and strings pass between Qt and ICU
 * as UTF-16 buffers.
 */
#include "core/time/date_time.h"

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

DateTime fromFields(int year, int month, int day, int hour, int minute, int second, int millisecond, Qt::TimeSpec spec) {
    const QDateTime value(QDate(year, month, day), QTime(hour, minute, second, millisecond), spec);
    // Only Qt::UTC sets the flag; local fields are turned into an instant using the local time
    // zone.
    return DateTime::fromMillisecondsSinceEpoch(value.toMSecsSinceEpoch(), spec == Qt::UTC);
}

QString fromUnicode(const icu::UnicodeString& text) {
    // ICU and Qt both hold UTF-16, so the buffer is read as QChar without any conversion.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toUnicode(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int32_t>(text.size()));
}

}  // namespace

DateTime DateTime::fromMillisecondsSinceEpoch(qint64 milliseconds, bool isUtc) {
    return DateTime(milliseconds, isUtc);
}

DateTime DateTime::local(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return fromFields(year, month, day, hour, minute, second, millisecond, Qt::LocalTime);
}

DateTime DateTime::utc(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return fromFields(year, month, day, hour, minute, second, millisecond, Qt::UTC);
}

DateTime DateTime::fromQDateTime(const QDateTime& value) {
    // Any spec other than UTC, such as an offset or a named zone, becomes local time: the instant
    // is kept, but it is shown in local time from then on.
    return DateTime(value.toMSecsSinceEpoch(), value.timeSpec() == Qt::UTC);
}

QDateTime DateTime::toQDateTime() const {
    return QDateTime::fromMSecsSinceEpoch(milliseconds_, utc_ ? Qt::UTC : Qt::LocalTime);
}

// Each accessor converts again, so reading several fields builds one QDateTime per call.
int DateTime::year() const { return toQDateTime().date().year(); }
int DateTime::month() const { return toQDateTime().date().month(); }
int DateTime::day() const { return toQDateTime().date().day(); }
int DateTime::hour() const { return toQDateTime().time().hour(); }
int DateTime::minute() const { return toQDateTime().time().minute(); }
int DateTime::second() const { return toQDateTime().time().second(); }
int DateTime::millisecond() const { return toQDateTime().time().msec(); }
// Qt numbers the days from 1 for Monday to 7 for Sunday.
int DateTime::weekday() const { return toQDateTime().date().dayOfWeek(); }

QString DateTime::toIso8601String() const {
    QString text = toQDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // Only UTC gets the Z suffix; a local time is written with no offset.
    if (utc_)
        text += QLatin1Char('Z');
    return text;
}

QString DateTime::format(const QString& pattern, const QString& localeName) const {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat formatter(toUnicode(pattern), icu::Locale(localeName.toLatin1().constData()), status);
    // A pattern or locale that ICU rejects gives an empty string.
    if (U_FAILURE(status))
        return {};
    // The formatter takes ownership of the zone. Without it, ICU's default zone applies, which is
    // what local values use.
    if (utc_)
        formatter.adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
    icu::UnicodeString out;
    // UDate is the same count of milliseconds since the epoch, held as a double.
    formatter.format(static_cast<UDate>(milliseconds_), out);
    return fromUnicode(out);
}

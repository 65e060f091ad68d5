/*
 * Formats a date-time through ICU. The locale's pattern generator widens a skeleton into a
 * concrete pattern, and the resulting SimpleDateFormat is cached for each thread under its locale
 * and skeleton. format() takes the value's own calendar fields and restamps them as UTC. It hands
 * that instant to a formatter that itself runs in UTC, so ICU prints the same fields the value
 * reads.
 */
#include "core/time/skeleton_date_format.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <utility>

namespace {

// Wraps the QString's UTF-16 code units without conversion. Both sides use 16-bit units, so the
// length carries over unchanged.
icu::UnicodeString toUnicode(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int32_t>(text.size()));
}

// Formatters work in UTC and are given the wall-clock time, so the shown fields are exactly those
// the value reads in its own zone, whatever ICU takes for the default zone.
std::unique_ptr<icu::SimpleDateFormat> createFormatter(const QString& skeleton, const QString& localeName) {
    // Any ICU failure yields null. That null is cached too, so a failing locale and skeleton pair
    // is not rebuilt on the same thread.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(localeName.toLatin1().constData());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return nullptr;
    const icu::UnicodeString pattern = generator->getBestPattern(toUnicode(skeleton), status);
    if (U_FAILURE(status))
        return nullptr;
    auto formatter = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status))
        return nullptr;
    // adoptTimeZone takes ownership of the created zone.
    formatter->adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
    return formatter;
}

icu::SimpleDateFormat* formatterFor(const QString& skeleton, const QString& localeName) {
    // There is one map per thread, so no formatter is used by two threads at once. Entries stay
    // until the thread ends.
    thread_local std::map<std::pair<QString, QString>, std::unique_ptr<icu::SimpleDateFormat>> formatters;
    auto key = std::make_pair(localeName, skeleton);
    auto found = formatters.find(key);
    if (found == formatters.end())
        found = formatters.emplace(std::move(key), createFormatter(skeleton, localeName)).first;
    return found->second.get();
}

}  // namespace

QString SkeletonDateFormat::format(const DateTime& value, const QString& skeleton, const QString& localeName) {
    icu::SimpleDateFormat* formatter = formatterFor(skeleton, localeName);
    // Empty text when the formatter could not be created.
    if (!formatter)
        return {};
    const QDateTime own = value.toQDateTime();
    // This keeps the same date and time fields but stamps them as UTC. A local 14:07 becomes the
    // instant 14:07 UTC, which the UTC formatter prints as 14:07.
    const QDateTime wallClock(own.date(), own.time(), Qt::UTC);
    icu::UnicodeString out;
    formatter->format(static_cast<UDate>(wallClock.toMSecsSinceEpoch()), out);
    // Copies the UTF-16 result back into a QString of the same length.
    return QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
}

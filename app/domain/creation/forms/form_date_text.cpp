#include "domain/creation/forms/form_date_text.h"

#include "core/time/skeleton_date_format.h"

#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace {

icu::UnicodeString toUnicode(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int32_t>(text.size()));
}

icu::UnicodeString bestPattern(icu::DateTimePatternGenerator& generator, const char* skeleton, UErrorCode& status) {
    return generator.getBestPattern(icu::UnicodeString::fromUTF8(skeleton), status);
}

std::optional<DateTime> read(const QString& text, DatePickerMode mode, const QString& localeName) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(localeName.toLatin1().constData());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return std::nullopt;
    icu::UnicodeString pattern;
    if (mode == DatePickerMode::time)
        pattern = bestPattern(*generator, "jm", status);
    else if (mode == DatePickerMode::dateAndTime)
        pattern = bestPattern(*generator, "yMd", status).append(u' ').append(bestPattern(*generator, "jm", status));
    else
        pattern = bestPattern(*generator, "yMd", status);
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status))
        return std::nullopt;
    format.adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
    format.setLenient(false);
    icu::ParsePosition position(0);
    const icu::UnicodeString input = toUnicode(text);
    const UDate parsed = format.parse(input, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length())
        return std::nullopt;
    const QDateTime wallClock = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(parsed), Qt::UTC);
    return DateTime::local(wallClock.date().year(), wallClock.date().month(), wallClock.date().day(),
                           wallClock.time().hour(), wallClock.time().minute());
}

}  // namespace

QString FormDateText::format(const DateTime& value, DatePickerMode mode, const QString& localeName) {
    const QString date = SkeletonDateFormat::format(value, QStringLiteral("yMd"), localeName);
    const QString time = SkeletonDateFormat::format(value, QStringLiteral("jm"), localeName);
    switch (mode) {
    case DatePickerMode::time:
        return time;
    case DatePickerMode::dateAndTime:
        return date + QStringLiteral(", ") + time;
    case DatePickerMode::date:
    case DatePickerMode::monthAndYear:
        break;
    }
    return date;
}

std::optional<DateTime> FormDateText::parse(const QString& text, DatePickerMode mode, const QString& localeName) {
    if (text.isEmpty())
        return std::nullopt;
    if (mode == DatePickerMode::dateAndTime) {
        QString withoutCommas = text;
        withoutCommas.remove(QLatin1Char(','));
        return read(withoutCommas, mode, localeName);
    }
    return read(text, mode, localeName);
}

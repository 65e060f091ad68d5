/*
 * Turns date field values into locale text and reads that text back, building every pattern from
 * ICU's best pattern for the "yMd" and "jm" skeletons. format writes through SkeletonDateFormat,
 * while parse rebuilds the same patterns for a strict ICU SimpleDateFormat in UTC, so the typed
 * fields come back unchanged as a local DateTime. wheels, dayPeriods and twoDigitHours inspect
 * those same patterns, which keeps the picker's wheel order, its AM/PM names and its hour padding
 * in step with the text the field shows.
 */
#include "domain/creation/forms/form_date_text.h"

#include "core/time/skeleton_date_format.h"

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace {

// Hands Qt's UTF-16 units straight to ICU, which uses the same encoding, so no conversion happens
// and surrogate pairs survive.
icu::UnicodeString toUnicode(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int32_t>(text.size()));
}

// Asks ICU for the locale's best pattern for a skeleton. Failing to create the generator or to
// resolve the pattern gives an empty pattern, and callers treat an empty pattern as failure.
icu::UnicodeString skeletonPattern(const char* skeleton, const QString& localeName) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(localeName.toLatin1().constData());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return {};
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString::fromUTF8(skeleton), status);
    return U_SUCCESS(status) ? pattern : icu::UnicodeString();
}

// The wheels a pattern's fields call for, in their order; quoted literals are skipped.
void appendWheels(const icu::UnicodeString& pattern, QStringList& wheels) {
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length(); ++i) {
        const char16_t letter = pattern.charAt(i);
        // An apostrophe toggles quoting. The closing apostrophe itself falls through but maps to
        // no wheel, so literal text such as a quoted "at" never adds a field.
        if (letter == u'\'')
            quoted = !quoted;
        if (quoted)
            continue;
        QString wheel;
        if (letter == u'd')
            wheel = QStringLiteral("day");
        else if (letter == u'M' || letter == u'L')
            wheel = QStringLiteral("month");
        else if (letter == u'y')
            wheel = QStringLiteral("year");
        else if (letter == u'h' || letter == u'H' || letter == u'k' || letter == u'K')
            wheel = QStringLiteral("hour");
        else if (letter == u'm')
            wheel = QStringLiteral("minute");
        else if (letter == u'a' || letter == u'b' || letter == u'B')
            wheel = QStringLiteral("period");
        // Repeated letters ("dd", "MM", "yyyy") and a second hour letter map to the same wheel
        // once. A pattern "h:mm a" thus yields hour, minute, period.
        if (!wheel.isEmpty() && !wheels.contains(wheel))
            wheels.append(wheel);
    }
}

// Builds the pattern the way format lays out the text. For date and time the two parts are joined
// by one space, which matches format's ", " once parse has removed the commas.
std::optional<DateTime> read(const QString& text, DatePickerMode mode, const QString& localeName) {
    icu::UnicodeString pattern;
    if (mode == DatePickerMode::time)
        pattern = skeletonPattern("jm", localeName);
    else if (mode == DatePickerMode::dateAndTime)
        pattern = skeletonPattern("yMd", localeName).append(u' ').append(skeletonPattern("jm", localeName));
    else
        pattern = skeletonPattern("yMd", localeName);
    // An empty pattern means ICU could not build one for this locale, so nothing can be read.
    if (pattern.isEmpty())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(localeName.toLatin1().constData());
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status))
        return std::nullopt;
    // UTC is used so that no daylight-saving gap or overlap shifts the parsed instant; the fields
    // are read back in UTC below.
    format.adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
    // Strict parsing refuses out-of-range fields, such as month 13 or day 32, instead of rolling
    // them into the next month.
    format.setLenient(false);
    icu::ParsePosition position(0);
    const icu::UnicodeString input = toUnicode(text);
    const UDate parsed = format.parse(input, position);
    // The whole input must be consumed. "1/2/2024x" parses up to the "x" and is then refused
    // because the index stops short of the end.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length())
        return std::nullopt;
    // Reading the fields in UTC returns exactly the typed wall-clock values. Seconds are dropped,
    // and the values become a local DateTime.
    const QDateTime wallClock = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(parsed), Qt::UTC);
    return DateTime::local(wallClock.date().year(), wallClock.date().month(), wallClock.date().day(),
                           wallClock.time().hour(), wallClock.time().minute());
}

}  // namespace

// Both texts are built for every mode; month-and-year mode shows the full numeric date, not only
// month and year.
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

// The empty text returns early before any ICU work. Only date-and-time mode removes commas,
// because only its formatted text inserts ", " between the two parts.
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

// Date wheels come first, then time wheels, matching format's date-then-time order. Month-and-year
// mode removes "day" after the fact, so a "d.M.y" locale gives month, year.
QStringList FormDateText::wheels(DatePickerMode mode, const QString& localeName) {
    QStringList order;
    if (mode != DatePickerMode::time)
        appendWheels(skeletonPattern("yMd", localeName), order);
    if (mode == DatePickerMode::monthAndYear)
        order.removeAll(QStringLiteral("day"));
    if (mode == DatePickerMode::time || mode == DatePickerMode::dateAndTime)
        appendWheels(skeletonPattern("jm", localeName), order);
    return order;
}

// Reuses wheels to decide whether the locale's clock has a period field; 24-hour locales get an
// empty list. If ICU fails or returns fewer than two names, the list falls back to "AM", "PM".
QStringList FormDateText::dayPeriods(const QString& localeName) {
    if (!wheels(DatePickerMode::time, localeName).contains(QStringLiteral("period")))
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(icu::Locale(localeName.toLatin1().constData()), status);
    int32_t count = 0;
    const icu::UnicodeString* names = symbols.getAmPmStrings(count);
    if (U_FAILURE(status) || count < 2)
        return {QStringLiteral("AM"), QStringLiteral("PM")};
    // Copies ICU's UTF-16 buffer directly, since UChar and QChar share a layout; only the first
    // two names, morning then afternoon, are used.
    return {QString(reinterpret_cast<const QChar*>(names[0].getBuffer()), names[0].length()),
            QString(reinterpret_cast<const QChar*>(names[1].getBuffer()), names[1].length())};
}

// Any doubled hour letter in the "jm" pattern means padded hours: "HH:mm" gives true, "h:mm a"
// gives false.
bool FormDateText::twoDigitHours(const QString& localeName) {
    const icu::UnicodeString pattern = skeletonPattern("jm", localeName);
    for (const char16_t* hours : {u"HH", u"hh", u"kk", u"KK"})
        if (pattern.indexOf(icu::UnicodeString(hours)) >= 0)
            return true;
    return false;
}

/*
 * Builds history row texts: titles with non-breaking hyphens, labels from the catalog, and dates
 * whose detail depends on their age, formatted with ICU's locale patterns.
 */
#include "ui/widgets/code_box_texts.h"

#include "core/time/clock.h"
#include "resources/l10n/intl.h"
#include "resources/l10n/s.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>

#include <memory>

namespace {

constexpr qint64 dayInMilliseconds = 24LL * 60 * 60 * 1000;

// The locale's own pattern for a skeleton such as "MMMd".
QString patternFor(const char* skeleton, const QString& localeName) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icu::Locale(localeName.toLatin1().constData()), status));
    // When ICU cannot serve the locale, the raw skeleton itself is used as the pattern.
    if (U_FAILURE(status))
        return QString::fromLatin1(skeleton);
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
    if (U_FAILURE(status))
        return QString::fromLatin1(skeleton);
    // ICU's UTF-16 buffer is copied by its length, so it need not end in a null character.
    return QString(reinterpret_cast<const QChar*>(pattern.getBuffer()), pattern.length());
}

}  // namespace

QString CodeBoxTexts::title(const QString& title) {
    return QString(title).replace(QLatin1Char('-'), QChar(0x2011));
}

QString CodeBoxTexts::date(const QDateTime& date) {
    return formatDate(DateTime::fromQDateTime(date), Clock::current().now(), Intl::defaultLocale());
}

QString CodeBoxTexts::label(bool created) {
    const auto s = S::current();
    return created ? s->Historyitem3() : s->Historyitem2();
}

QString CodeBoxTexts::formatDate(const DateTime& date, const DateTime& now, const QString& localeName) {
    // Whole days by integer division: 36 hours ago gives 1, so the time shows; 49 hours gives 2,
    // so month and day. A future date gives zero or fewer days, so also the time.
    const qint64 days = (now.millisecondsSinceEpoch() - date.millisecondsSinceEpoch()) / dayInMilliseconds;
    const char* skeleton = days > 365 ? "y" : days > 1 ? "MMMd" : "Hm";
    return date.format(patternFor(skeleton, localeName), localeName);
}

/*
 * Formats product numbers through ICU DecimalFormat with the locale's symbols: grams, prices with
 * a custom symbol placed in the locale's currency pattern, discounts, ratings and a rating glyph
 * list.
 */
#include "ui/result/product_number_format.h"

#include "core/text/bidi_controls.h"
#include "core/values/outside_number.h"
#include "resources/l10n/intl.h"

#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// QChar and char16_t are both UTF-16 code units, so the buffers pass without conversion, with the
// length counted in units.
QString fromUnicode(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toUnicode(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int32_t>(text.size()));
}

QString formatted(double value, const QString& pattern, const QString& localeName) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(localeName.toLatin1().constData());
    // If the symbols cannot be made, the value falls back to QString::number, with a point and no
    // grouping.
    icu::DecimalFormat formatter(toUnicode(pattern), new icu::DecimalFormatSymbols(locale, status), status);
    if (U_FAILURE(status))
        return QString::number(value);
    icu::UnicodeString text;
    formatter.format(value, text);
    return fromUnicode(text);
}

// The locale's currency pattern, such as "¤#,##0.00" or "#,##0.00 ¤".
QString currencyPattern(const QString& localeName) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(localeName.toLatin1().constData());
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createCurrencyInstance(locale, status));
    const auto* decimal = dynamic_cast<const icu::DecimalFormat*>(format.get());
    // The fallback is also taken when ICU returns a currency format that is not a DecimalFormat,
    // since its pattern cannot be read.
    if (U_FAILURE(status) || !decimal)
        return QStringLiteral("¤#,##0.00");
    icu::UnicodeString pattern;
    decimal->toPattern(pattern);
    return fromUnicode(pattern);
}

}  // namespace

ProductNumberFormat::ProductNumberFormat(QString localeName)
    : localeName_(localeName.isEmpty() ? Intl::defaultLocale() : std::move(localeName)) {}

QString ProductNumberFormat::quantity(double grams) const {
    // Zero always gives "0.0g" with a point, whatever the locale's decimal separator.
    if (grams == 0)
        return QStringLiteral("0.0g");
    // The pattern keeps one to two decimals: 3 gives "3.0g" and 12.5 gives "12.5g".
    return formatted(grams, QStringLiteral("##0.0#"), localeName_) + QLatin1Char('g');
}

QString ProductNumberFormat::price(double amount, const std::optional<QString>& symbol) const {
    const QString pattern = currencyPattern(localeName_);
    // Only the pattern's positive part is kept; a negative price does not occur.
    QString positive = pattern.section(QLatin1Char(';'), 0, 0);
    // Without a symbol, the placeholder and the spaces around it go: "#,##0.00 ¤" becomes
    // "#,##0.00".
    if (!symbol || symbol->isEmpty())
        return formatted(amount, positive.remove(QChar(0x00A4)).trimmed(), localeName_).trimmed();
    QString quoted = BidiControls::visible(*symbol);
    // The symbol goes in as a quoted literal, with its own quotes doubled as ICU requires. With
    // "€", "¤#,##0.00" becomes "'€'#,##0.00".
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    positive.replace(QChar(0x00A4), QLatin1Char('\'') + quoted + QLatin1Char('\''));
    return formatted(amount, positive, localeName_);
}

QString ProductNumberFormat::discount(qint64 percent) {
    // The discount has no locale formatting: 15 gives "-15%".
    return QLatin1Char('-') + QString::number(percent) + QLatin1Char('%');
}

QString ProductNumberFormat::rating(double rating) {
    const std::optional<qint64> whole = OutsideNumber::wholeNumber(rating);
    // Only a rating with no fraction, for which wholeNumber gives a value, drops its decimals; any
    // other rating keeps one decimal.
    if (whole && rating == std::floor(rating))
        return QString::number(*whole);
    return QString::number(rating, 'f', 1);
}

QStringList ProductNumberFormat::stars(double rating) {
    // The rating is rounded to the nearest half and capped at 5: 3.7 gives round(7.4) / 2 = 3.5.
    double left = std::min(std::round(rating * 2), 10.0) / 2;
    QStringList stars;
    // The loop always yields five glyphs: the first kind for each whole point, one of the second
    // kind for a half, and the third kind to fill the rest. With 3.5 that is three, one and one. A
    // rating of zero or below gives five of the third kind.
    while (left > 0 || stars.size() < 5) {
        if (left >= 1) {
            stars << QStringLiteral("glyphs/e844");
            left -= 1;
        } else if (left > 0) {
            stars << QStringLiteral("glyphs/e846");
            left = 0;
        } else {
            stars << QStringLiteral("glyphs/e81d");
        }
    }
    return stars;
}

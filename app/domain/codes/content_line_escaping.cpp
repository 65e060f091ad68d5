/*
 * Implements the three content-line escapings by plain replacement. text doubles backslashes
 * first, so the backslashes added before ";" and "," are not doubled again. lineBreaks replaces
 * "\r\n" before a lone "\n" or "\r", so one break gives one "\n", not two.
 */
#include "domain/codes/content_line_escaping.h"

#include <utility>

namespace ContentLineEscaping {

QString text(QString value) {
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char(';'), QStringLiteral("\\;"));
    value.replace(QLatin1Char(','), QStringLiteral("\\,"));
    return lineBreaks(std::move(value));
}

QString lineBreaks(QString value) {
    value.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    value.replace(QLatin1Char('\r'), QStringLiteral("\\n"));
    return value;
}

QString uri(QString value) {
    value.replace(QLatin1Char('\r'), QStringLiteral("%0D"));
    value.replace(QLatin1Char('\n'), QStringLiteral("%0A"));
    return value;
}

}  // namespace ContentLineEscaping

/*
 * Copies the value one character at a time, inserting a backslash before each reserved character.
 */
#include "domain/codes/docomo_escaping.h"

QString docomoEscaped(const QString& value, QStringView reserved) {
    QString text;
    text.reserve(value.size());
    for (const QChar c : value) {
        if (reserved.contains(c))
            text += QLatin1Char('\\');
        text += c;
    }
    return text;
}

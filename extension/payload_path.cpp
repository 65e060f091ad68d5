/*
 * Splits the path on dots and walks it: each component but the last must name a nested object, and
 * the last must name a text value.
 */
#include "payload_path.h"

#include <QStringList>

std::optional<QString> textAtPath(const QJsonObject& userInfo, const QString& dottedPath) {
    const QStringList keys = dottedPath.split(QLatin1Char('.'));
    QJsonObject level = userInfo;
    // For "ab.att.url" the loop enters "ab" then "att", and "url" is read after it.
    for (qsizetype i = 0; i + 1 < keys.size(); ++i) {
        const QJsonValue next = level.value(keys[i]);
        if (!next.isObject())
            return std::nullopt;
        level = next.toObject();
    }
    const QJsonValue value = level.value(keys.last());
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

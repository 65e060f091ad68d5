/*
 * Takes the second underscore-separated part of a locale name, up to any dot: "en_US.UTF-8" gives
 * "US", while "zh_Hans_CN" gives "Hans", four letters, so none.
 */
#include "infrastructure/backend/client_country.h"

#include <QStringList>

std::optional<QString> clientCountry(const QString& localeName) {
    const QStringList parts = localeName.split(QLatin1Char('_'));
    if (parts.size() < 2)
        return std::nullopt;
    const QString region = parts.at(1).section(QLatin1Char('.'), 0, 0).trimmed();
    if (region.size() != 2)
        return std::nullopt;
    return region.toUpper();
}

QString deviceLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

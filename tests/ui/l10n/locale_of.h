#pragma once

#include "resources/l10n/locale_id.h"

#include <QStringList>

namespace test {

// The locale a catalog's name stands for: "tr_TR" has a country, "zh_Hans" a script and none.
inline LocaleId localeOf(const QString& localeName) {
    const QStringList parts = localeName.split(QLatin1Char('_'));
    if (parts.size() == 2 && parts.at(1).size() == 4)
        return LocaleId{parts.at(0), parts.at(1), std::nullopt};
    return LocaleId{parts.at(0), {}, parts.value(1)};
}

}  // namespace test

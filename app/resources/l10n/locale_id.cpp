/*
 * Example: {"zh","Hans",absent} gives "zh_Hans"; {"zh","Hant",""} gives "zh", dropping the script
 * because the country is empty.
 */
#include "resources/l10n/locale_id.h"

QString LocaleId::name() const {
    if (country && country->isEmpty())
        return language;
    QString name = language;
    if (!script.isEmpty())
        name += QLatin1Char('_') + script;
    if (country)
        name += QLatin1Char('_') + *country;
    return name;
}

/*
 * Turns each preferred language name into a LocaleId through QLocale and matches it against the
 * supported list. The first name with any match decides, and with no match the first supported
 * locale is returned.
 */
#include "resources/l10n/locale_resolution.h"

#include <QLocale>

#include <optional>

namespace {

// The platform fills in what a name leaves out: "zh-TW" is written in the Hant script.
LocaleId platformLocale(const QString& name) {
    const QLocale locale(name);
    // The country is always present here, never absent, so only supported entries without a
    // country miss the exact test.
    return LocaleId{QLocale::languageToCode(locale.language()), QLocale::scriptToCode(locale.script()),
                    QLocale::territoryToCode(locale.territory())};
}

std::optional<LocaleId> bestMatch(const LocaleId& wanted, const QList<LocaleId>& supported) {
    std::optional<LocaleId> byScript;
    std::optional<LocaleId> byLanguage;
    for (const LocaleId& locale : supported) {
        if (locale.language != wanted.language)
            continue;
        const bool sameScript = locale.script == wanted.script;
        // Example: wanted zh/Hant/TW against zh_Hans and zh_Hant, which have no country: no exact
        // match, so the loop goes on and byScript becomes zh_Hant.
        if (locale.country && locale.country == wanted.country && (locale.script.isEmpty() || sameScript))
            return locale;
        if (!byScript && !locale.script.isEmpty() && sameScript)
            byScript = locale;
        // The first entry of the language is kept in case no script match or exact match follows.
        if (!byLanguage)
            byLanguage = locale;
    }
    return byScript ? byScript : byLanguage;
}

}  // namespace

LocaleId resolveLocale(const QStringList& preferredLanguages, const QList<LocaleId>& supported) {
    for (const QString& name : preferredLanguages) {
        if (auto match = bestMatch(platformLocale(name), supported))
            return *match;
    }
    // Reached only when no preferred name matched, including an empty preference list.
    return supported.first();
}

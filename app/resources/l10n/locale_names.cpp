/*
 * Normalises locale names and picks the first spelling that a caller's test accepts. canonicalized
 * rewrites the first separator and the region's case. verified tries a fixed sequence of
 * candidates built from it and the helpers here, so callers decide only what "exists" means.
 */
#include "resources/l10n/locale_names.h"

#include <QHash>
#include <QStringList>

namespace {

bool isSeparator(QChar c) {
    return c == QLatin1Char('-') || c == QLatin1Char('_');
}

// Everything before the first "-" or "_": "zh-Hant-TW" gives "zh"; a name without a separator
// comes back whole.
QString languageOnly(const QString& name) {
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isSeparator(name.at(i)))
            return name.left(i);
    }
    return name;
}

// The language with the first region subtag (two letters or three digits) after it, skipping a
// script; the language alone when there is none.
QString languageAndRegion(const QString& canonical) {
    // Example: "zh_Hant_TW" skips the four-letter "Hant" and gives "zh_TW"; "es_419" stays
    // "es_419". Only "_" splits here.
    const QStringList parts = canonical.split(QLatin1Char('_'));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        const bool letters = part.size() == 2 && part.at(0).isLetter() && part.at(1).isLetter();
        const bool digits = part.size() == 3 && part.at(0).isDigit() && part.at(1).isDigit() && part.at(2).isDigit();
        if (letters || digits)
            return parts.first() + QLatin1Char('_') + part;
    }
    return parts.first();
}

// Language codes that were withdrawn in favour of the ones catalogs are named with.
QString withCurrentLanguageCode(const QString& name) {
    static const QHash<QString, QString> replacements{
        {QStringLiteral("iw"), QStringLiteral("he")}, {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")}};
    const QString language = languageOnly(name);
    const auto replacement = replacements.constFind(language);
    if (replacement == replacements.constEnd())
        return name;
    // Only the language part is swapped and the rest is kept: "iw_IL" gives "he_IL".
    return *replacement + name.mid(language.size());
}

}  // namespace

namespace LocaleNames {

QString canonicalized(const QString& name) {
    // The POSIX "C" locale has no language, so it maps to "en_ISO".
    if (name == QLatin1String("C"))
        return QStringLiteral("en_ISO");
    // Under five characters, a two-letter language, separator and two-letter region cannot all
    // fit, so "en-u" stays as given.
    if (name.size() < 5)
        return name;
    qsizetype separator = -1;
    // Only positions 2 and 3 are checked, and only that one separator is rewritten: "zh-Hant-TW"
    // becomes "zh_Hant-TW".
    if (isSeparator(name.at(2)))
        separator = 2;
    else if (isSeparator(name.at(3)))
        separator = 3;
    if (separator < 0)
        return name;
    const QString language = name.left(separator);
    QString region = name.mid(separator + 1);
    // Example: "en-us" gives "en_US", while "zh-hans" keeps "hans" in lower case because it is
    // four characters long.
    if (region.size() <= 3)
        region = region.toUpper();
    return language + QLatin1Char('_') + region;
}

std::optional<QString> verified(const QString& name, const std::function<bool(const QString&)>& exists) {
    // The name as given is accepted before any rewriting.
    if (exists(name))
        return name;
    const QString canonical = canonicalized(name);
    // Array order is the priority. Candidates may repeat, which only costs another call of exists.
    // A catalog named "fallback" would catch every name that reaches the end.
    const QString candidates[] = {
        canonical,
        languageAndRegion(canonical),
        languageOnly(name),
        withCurrentLanguageCode(name),
        withCurrentLanguageCode(languageOnly(name)),
        withCurrentLanguageCode(canonical),
        QStringLiteral("fallback"),
    };
    for (const QString& candidate : candidates) {
        if (exists(candidate))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace LocaleNames

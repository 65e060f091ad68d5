/*
 * Derives the start country from the first preferred language's region. The region passes through
 * ICU's tag parser, a map of withdrawn codes and PhoneNumbers' known regions, and any step that
 * finds nothing yields "US".
 */
#include "application/creation/forms/device_country.h"

#include "domain/creation/forms/phone_numbers.h"

#include <QDebug>
#include <QHash>
#include <QLocale>

#include <unicode/locid.h>

namespace {

QString regionOf(const QString& languageTag) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(languageTag.toStdString(), status);
    // A tag ICU cannot parse gives the empty text; a tag with no region, such as "en", does too,
    // since getCountry is then empty.
    if (U_FAILURE(status))
        return {};
    return QString::fromLatin1(locale.getCountry());
}

// Regions that ISO 3166 withdrew, read as their successors.
QString current(const QString& region) {
    static const QHash<QString, QString> successors{
        {QStringLiteral("BU"), QStringLiteral("MM")}, {QStringLiteral("DD"), QStringLiteral("DE")},
        {QStringLiteral("FX"), QStringLiteral("FR")}, {QStringLiteral("TP"), QStringLiteral("TL")},
        {QStringLiteral("YD"), QStringLiteral("YE")}, {QStringLiteral("ZR"), QStringLiteral("CD")}};
    // Other regions pass unchanged: "DD" becomes "DE", while "GB" stays "GB".
    return successors.value(region, region);
}

}  // namespace

DeviceCountry::DeviceCountry(PreferredLanguages preferredLanguages)
    : preferredLanguages_(std::move(preferredLanguages)) {}

QString DeviceCountry::country() const {
    const QString fallback = QStringLiteral("US");
    const QStringList languages = preferredLanguages_();
    if (languages.isEmpty())
        return fallback;
    const QString region = current(regionOf(languages.constFirst()));
    if (region.isEmpty())
        return fallback;
    // Only regions PhoneNumbers knows are kept; others are logged and replaced by the fallback.
    if (!PhoneNumbers::isKnownRegion(region)) {
        qWarning().noquote() << QStringLiteral("Could not find country code for ") + region;
        return fallback;
    }
    return region;
}

QStringList DeviceCountry::systemLanguages() { return QLocale::system().uiLanguages(); }

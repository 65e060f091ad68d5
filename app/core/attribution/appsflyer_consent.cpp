/*
 * Writes the four consent flags as a compact JSON object, an absent flag as null, and reads such
 * an object back, where a missing key and a null both give an absent flag. Reading rejects text
 * that is not a JSON object and any key whose value is not a boolean.
 */
#include "core/attribution/appsflyer_consent.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace {

const QString gdprKey = QStringLiteral("is_user_subject_to_gdpr");
const QString dataUsageKey = QStringLiteral("has_consent_for_data_usage");
const QString personalizationKey = QStringLiteral("has_consent_for_ads_personalization");
const QString adStorageKey = QStringLiteral("has_consent_for_ad_storage");

QJsonValue flag(const std::optional<bool>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Example: {"is_user_subject_to_gdpr":true} gives true for that flag and absent for the other
// three; a value of 1 or "true" throws with the key's name.
std::optional<bool> readFlag(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isBool())
        throw std::invalid_argument("the stored consent holds a value that is not a flag: " + key.toStdString());
    return value.toBool();
}

}  // namespace

QByteArray AppsflyerConsent::toJson() const {
    const QJsonObject object{{gdprKey, flag(subjectToGdpr)},
                             {dataUsageKey, flag(dataUsage)},
                             {personalizationKey, flag(adsPersonalization)},
                             {adStorageKey, flag(adStorage)}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

AppsflyerConsent AppsflyerConsent::fromJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Text that is not valid JSON also ends here: the parse error is not read, but a failed parse
    // gives a document that is not an object.
    if (!document.isObject())
        throw std::invalid_argument("the stored consent is not a JSON object");
    const QJsonObject object = document.object();
    // The order follows the struct: GDPR, data usage, ads personalisation, ad storage.
    return {readFlag(object, gdprKey), readFlag(object, dataUsageKey), readFlag(object, personalizationKey),
            readFlag(object, adStorageKey)};
}

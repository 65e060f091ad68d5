/*
 * Holds the credentials of a Wi-Fi network and builds the "WIFI:" payload text from them. It also
 * reads and writes them as a value map and decides whether the network is open and whether it can
 * be joined.
 */
#include "domain/codes/wifi_code.h"

#include "domain/codes/docomo_escaping.h"

#include "domain/codes/field_reader.h"

namespace {

const QString ssidKey = QStringLiteral("ssid");
const QString networkEncryptionKey = QStringLiteral("networkEncryption");
const QString passwordKey = QStringLiteral("password");
const QString hiddenKey = QStringLiteral("hidden");
const QString identityKey = QStringLiteral("identity");
const QString anonymousIdentityKey = QStringLiteral("anonymousIdentity");
const QString eapMethodKey = QStringLiteral("eapMethod");
const QString phase2MethodKey = QStringLiteral("phase2Method");

// An absent value writes nothing. A present value, even an empty one, becomes the prefix, then the
// value with the characters in the given set escaped, then ";".
void appendField(QString& text, const char* prefix, const std::optional<QString>& value) {
    if (value)
        text += QLatin1String(prefix) + docomoEscaped(*value, u"\\;,:\"") + QLatin1Char(';');
}

QString payload(const WifiCode::Fields& fields) {
    QString text = QStringLiteral("WIFI:");
    // Fields go out in the order T, S, P, H, then I, A, E and PH2. networkEncryption and ssid are
    // plain strings, so T and S are always written. For example, ssid "Home" with no encryption
    // gives "WIFI:T:;S:Home;".
    appendField(text, "T:", fields.networkEncryption);
    appendField(text, "S:", fields.ssid);
    appendField(text, "P:", fields.password);
    // Hidden is written only when known, as "H:true;" or "H:false;".
    if (fields.hidden)
        appendField(text, "H:", *fields.hidden ? QStringLiteral("true") : QStringLiteral("false"));
    appendField(text, "I:", fields.identity);
    appendField(text, "A:", fields.anonymousIdentity);
    appendField(text, "E:", fields.eapMethod);
    appendField(text, "PH2:", fields.phase2Method);
    return text;
}

}  // namespace

WifiCode::WifiCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message)
    : CodeObjectType(common, message ? *message : payload(fields)), fields_(std::move(fields)) {}

std::shared_ptr<const WifiCode> WifiCode::fromFields(const CodeObjectCommon& common, const QString& message,
                                                     const ValueMap& fields) {
    const FieldReader reader(fields);
    // ssid and networkEncryption are required and the rest are optional, given in the order of the
    // Fields members.
    return std::make_shared<WifiCode>(
        common,
        Fields{reader.requiredText(ssidKey), reader.requiredText(networkEncryptionKey),
               reader.optionalText(passwordKey), reader.optionalBool(hiddenKey), reader.optionalText(identityKey),
               reader.optionalText(anonymousIdentityKey), reader.optionalText(eapMethodKey),
               reader.optionalText(phase2MethodKey)},
        message);
}

bool WifiCode::isOpenNetwork() const {
    // The encryption is trimmed and lower-cased first, so " NoPass " counts as open. An encryption
    // such as "WPA" with an absent or empty password is also treated as open.
    const QString encryption = fields_.networkEncryption.trimmed().toLower();
    return encryption.isEmpty() || encryption == u"nopass" || encryption == u"none" || !fields_.password ||
           fields_.password->isEmpty();
}

// Only the ssid is checked, so a whitespace-only ssid still counts as launchable.
bool WifiCode::isLaunchable() const { return !fields_.ssid.isEmpty(); }

ValueMap WifiCode::serializeFields() const {
    return {{ssidKey, fields_.ssid},
            {networkEncryptionKey, fields_.networkEncryption},
            {passwordKey, fields_.password},
            {hiddenKey, fields_.hidden},
            {identityKey, fields_.identity},
            {anonymousIdentityKey, fields_.anonymousIdentity},
            {eapMethodKey, fields_.eapMethod},
            {phase2MethodKey, fields_.phase2Method}};
}

QString WifiCode::serializeCodeObjectDataType() const { return QStringLiteral("wifi"); }

// A custom title comes first, otherwise the ssid, even if it is empty.
QString WifiCode::title() const { return customTitle().value_or(fields_.ssid); }

// Equality takes all eight fields, the password included.
ValueList WifiCode::contentProps() const {
    return {fields_.ssid,     fields_.networkEncryption, fields_.password,  fields_.hidden,
            fields_.identity, fields_.anonymousIdentity, fields_.eapMethod, fields_.phase2Method};
}

#include "application/creation/forms/wifi_min_length_validator.h"

#include "application/creation/forms/form_group.h"

// The encryption is read with valueOf, so a form without that control reads as no encryption. The
// password control is looked up with control() and must exist. The method never returns group
// errors.
std::optional<ValueMap> WifiMinLengthValidator::validate(FormGroup& group) const {
    const QString key = QStringLiteral("invalid_wpa2_password");
    const QString encryption = group.valueOf(QStringLiteral("networkEncryption")).text();
    FormControl& password = group.control(QStringLiteral("password"));
    const QString text = password.value().text();
    const bool wpa = encryption == QLatin1String("WPA2") || encryption == QLatin1String("WPA");
    // A non-empty password is too short only for WPA or WPA2, and only below 8 characters. For
    // example, "abc1234" (7 characters) under "WPA2" sets the error. The same password under other
    // encryption clears it, and an empty password also clears it.
    if (wpa && password.value().isText() && !text.isEmpty() && text.size() < 8)
        password.setErrors(ValueMap{{key, true}});
    else
        password.removeError(key);
    return std::nullopt;
}

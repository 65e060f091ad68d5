/*
 * Builds, reads and refills the Wi-Fi form. formElements creates a FormGroup with eight controls
 * keyed by field name and adds one group validator. The accessors and path methods reuse those
 * keys, and rawModel and updateValue convert between the group and QrWifiFormModel. Two controls
 * are not plain text: hidden holds a flag, and networkEncryption falls back to its default when
 * absent. A key renamed in one place must be renamed in formElements, the accessors, the paths and
 * updateValue alike.
 */
#include "application/creation/models/qr_wifi_form_model_form.h"

#include "application/creation/forms/wifi_min_length_validator.h"
#include "domain/creation/forms/custom_required_validator.h"
#include "domain/creation/forms/max_length_validator.h"

QrWifiFormModelForm::QrWifiFormModelForm(const QrWifiFormModel& model) : form_(formElements(model)), model_(model) {}

std::unique_ptr<FormGroup> QrWifiFormModelForm::formElements(const QrWifiFormModel& model) {
    auto group = std::make_unique<FormGroup>();
    // Only ssid and networkEncryption carry CustomRequiredValidator; the four free-text fields
    // that have caps (ssid, password, identity and anonymousIdentity) all share the 675 limit.
    group->addControl(QStringLiteral("ssid"), model.ssid,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<MaxLengthValidator>(675)});
    group->addControl(QStringLiteral("networkEncryption"), model.networkEncryption,
                      {std::make_shared<CustomRequiredValidator>()});
    group->addControl(QStringLiteral("password"), model.password, {std::make_shared<MaxLengthValidator>(675)});
    // The control is seeded with the bool, and rawModel reads it back with flag() rather than
    // text().
    group->addControl(QStringLiteral("hidden"), model.hidden, {});
    group->addControl(QStringLiteral("identity"), model.identity, {std::make_shared<MaxLengthValidator>(675)});
    group->addControl(QStringLiteral("anonymousIdentity"), model.anonymousIdentity,
                      {std::make_shared<MaxLengthValidator>(675)});
    // eapMethod and phase2Method have no field validators, so only the group validator can reject
    // their values.
    group->addControl(QStringLiteral("eapMethod"), model.eapMethod, {});
    group->addControl(QStringLiteral("phase2Method"), model.phase2Method, {});
    // WifiMinLengthValidator runs on the whole group, so it can look at several controls together
    // instead of at a single field.
    group->setGroupValidators({std::make_shared<WifiMinLengthValidator>()});
    return group;
}

// The lookup key must match the key used in formElements exactly.
FormControl& QrWifiFormModelForm::ssidControl() const { return form_->control(QStringLiteral("ssid")); }

FormControl& QrWifiFormModelForm::networkEncryptionControl() const {
    return form_->control(QStringLiteral("networkEncryption"));
}

FormControl& QrWifiFormModelForm::passwordControl() const { return form_->control(QStringLiteral("password")); }

FormControl& QrWifiFormModelForm::hiddenControl() const { return form_->control(QStringLiteral("hidden")); }

FormControl& QrWifiFormModelForm::identityControl() const { return form_->control(QStringLiteral("identity")); }

FormControl& QrWifiFormModelForm::anonymousIdentityControl() const {
    return form_->control(QStringLiteral("anonymousIdentity"));
}

FormControl& QrWifiFormModelForm::eapMethodControl() const { return form_->control(QStringLiteral("eapMethod")); }

FormControl& QrWifiFormModelForm::phase2MethodControl() const { return form_->control(QStringLiteral("phase2Method")); }

// Each path is the bare key; for example, ssidControlPath() returns "ssid".
QString QrWifiFormModelForm::ssidControlPath() const { return pathBuilder(QStringLiteral("ssid")); }

QString QrWifiFormModelForm::networkEncryptionControlPath() const {
    return pathBuilder(QStringLiteral("networkEncryption"));
}

QString QrWifiFormModelForm::passwordControlPath() const { return pathBuilder(QStringLiteral("password")); }

QString QrWifiFormModelForm::hiddenControlPath() const { return pathBuilder(QStringLiteral("hidden")); }

QString QrWifiFormModelForm::identityControlPath() const { return pathBuilder(QStringLiteral("identity")); }

QString QrWifiFormModelForm::anonymousIdentityControlPath() const {
    return pathBuilder(QStringLiteral("anonymousIdentity"));
}

QString QrWifiFormModelForm::eapMethodControlPath() const { return pathBuilder(QStringLiteral("eapMethod")); }

QString QrWifiFormModelForm::phase2MethodControlPath() const { return pathBuilder(QStringLiteral("phase2Method")); }

QrWifiFormModel QrWifiFormModelForm::rawModel() const {
    QrWifiFormModel model;
    model.ssid = ssidControl().value().text();
    // Only an absent value falls back to "WPA2". A present but empty text stays empty, so an empty
    // encryption is kept as empty rather than replaced by the default.
    model.networkEncryption = networkEncryptionControl().value().isAbsent() ? QrWifiFormModel{}.networkEncryption
                                                                            : networkEncryptionControl().value().text();
    model.password = passwordControl().value().text();
    // hidden is read with flag() to match the bool it was seeded with.
    model.hidden = hiddenControl().value().flag();
    model.identity = identityControl().value().text();
    model.anonymousIdentity = anonymousIdentityControl().value().text();
    model.eapMethod = eapMethodControl().value().text();
    model.phase2Method = phase2MethodControl().value().text();
    return model;
}

// Sends all eight pairs in a single group update; FormValue(model.hidden) builds a flag value,
// while every other field builds a text value.
void QrWifiFormModelForm::updateValue(const QrWifiFormModel& model) {
    form_->updateValue({{QStringLiteral("ssid"), FormValue(model.ssid)},
                        {QStringLiteral("networkEncryption"), FormValue(model.networkEncryption)},
                        {QStringLiteral("password"), FormValue(model.password)},
                        {QStringLiteral("hidden"), FormValue(model.hidden)},
                        {QStringLiteral("identity"), FormValue(model.identity)},
                        {QStringLiteral("anonymousIdentity"), FormValue(model.anonymousIdentity)},
                        {QStringLiteral("eapMethod"), FormValue(model.eapMethod)},
                        {QStringLiteral("phase2Method"), FormValue(model.phase2Method)}});
}

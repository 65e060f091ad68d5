#pragma once

#include "application/creation/forms/form_group.h"
#include "application/creation/models/qr_wifi_form_model.h"

#include <memory>

// The Wi-Fi form as a form group: one control per field with its validators, typed access to
// the controls and the model read back from them.
class QrWifiFormModelForm {
public:
    explicit QrWifiFormModelForm(const QrWifiFormModel& model);

    // A new form group holding the model's values.
    static std::unique_ptr<FormGroup> formElements(const QrWifiFormModel& model);

    FormGroup& form() const { return *form_; }
    const QrWifiFormModel& model() const { return model_; }
    FormControl& ssidControl() const;
    FormControl& networkEncryptionControl() const;
    FormControl& passwordControl() const;
    FormControl& hiddenControl() const;
    FormControl& identityControl() const;
    FormControl& anonymousIdentityControl() const;
    FormControl& eapMethodControl() const;
    FormControl& phase2MethodControl() const;
    // The control's path: the name itself, as the form has no path prefix.
    static QString pathBuilder(const QString& name) { return name; }
    QString ssidControlPath() const;
    QString networkEncryptionControlPath() const;
    QString passwordControlPath() const;
    QString hiddenControlPath() const;
    QString identityControlPath() const;
    QString anonymousIdentityControlPath() const;
    QString eapMethodControlPath() const;
    QString phase2MethodControlPath() const;

    // The current values; an absent value reads as the field's default.
    QrWifiFormModel rawModel() const;
    // Sets every control from the model in one update.
    void updateValue(const QrWifiFormModel& model);
    void commitInitial(const QrWifiFormModel& model) { model_ = model; }

private:
    std::unique_ptr<FormGroup> form_;
    QrWifiFormModel model_;
};

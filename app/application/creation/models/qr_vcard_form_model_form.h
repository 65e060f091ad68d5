#pragma once

#include "application/creation/forms/form_group.h"
#include "application/creation/models/qr_vcard_form_model.h"

#include <memory>

// The vCard contact form as a form group: one control per field with its validators, typed access to
// the controls and the model read back from them.
class QrVCardFormModelForm {
public:
    explicit QrVCardFormModelForm(const QrVCardFormModel& model);

    // A new form group holding the model's values.
    static std::unique_ptr<FormGroup> formElements(const QrVCardFormModel& model);

    FormGroup& form() const { return *form_; }
    const QrVCardFormModel& model() const { return model_; }
    FormControl& nameControl() const;
    FormControl& lastNameControl() const;
    FormControl& nicknameControl() const;
    FormControl& phoneNumberControl() const;
    FormControl& emailControl() const;
    FormControl& addressControl() const;
    FormControl& zipCodeControl() const;
    FormControl& cityControl() const;
    FormControl& stateNameControl() const;
    FormControl& countryControl() const;
    FormControl& noteControl() const;
    FormControl& orgControl() const;
    FormControl& birthdayControl() const;
    FormControl& jobTitleControl() const;
    FormControl& urlControl() const;
    // The control's path: the name itself, as the form has no path prefix.
    static QString pathBuilder(const QString& name) { return name; }
    QString nameControlPath() const;
    QString lastNameControlPath() const;
    QString nicknameControlPath() const;
    QString phoneNumberControlPath() const;
    QString emailControlPath() const;
    QString addressControlPath() const;
    QString zipCodeControlPath() const;
    QString cityControlPath() const;
    QString stateNameControlPath() const;
    QString countryControlPath() const;
    QString noteControlPath() const;
    QString orgControlPath() const;
    QString birthdayControlPath() const;
    QString jobTitleControlPath() const;
    QString urlControlPath() const;

    // The current values; an absent value reads as the field's default.
    QrVCardFormModel rawModel() const;
    // Sets every control from the model in one update.
    void updateValue(const QrVCardFormModel& model);
    void commitInitial(const QrVCardFormModel& model) { model_ = model; }

private:
    std::unique_ptr<FormGroup> form_;
    QrVCardFormModel model_;
};

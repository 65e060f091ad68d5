#pragma once

#include "application/creation/forms/form_group.h"
#include "application/creation/models/qr_sms_form_model.h"

#include <memory>

// The SMS form as a form group: one control per field with its validators, typed access to
// the controls and the model read back from them.
class QrSmsFormModelForm {
public:
    explicit QrSmsFormModelForm(const QrSmsFormModel& model);

    // A new form group holding the model's values.
    static std::unique_ptr<FormGroup> formElements(const QrSmsFormModel& model);

    FormGroup& form() const { return *form_; }
    const QrSmsFormModel& model() const { return model_; }
    FormControl& numberControl() const;
    FormControl& bodyControl() const;
    // The control's path: the name itself, as the form has no path prefix.
    static QString pathBuilder(const QString& name) { return name; }
    QString numberControlPath() const;
    QString bodyControlPath() const;

    // The current values; an absent value reads as the field's default.
    QrSmsFormModel rawModel() const;
    // Sets every control from the model in one update.
    void updateValue(const QrSmsFormModel& model);
    void commitInitial(const QrSmsFormModel& model) { model_ = model; }

private:
    std::unique_ptr<FormGroup> form_;
    QrSmsFormModel model_;
};

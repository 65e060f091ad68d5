#pragma once

#include "application/creation/forms/form_group.h"
#include "application/creation/models/qr_phone_form_model.h"

#include <memory>

// The phone-number form as a form group: one control per field with its validators, typed access to
// the controls and the model read back from them.
class QrPhoneFormModelForm {
public:
    explicit QrPhoneFormModelForm(const QrPhoneFormModel& model);

    // A new form group holding the model's values.
    static std::unique_ptr<FormGroup> formElements(const QrPhoneFormModel& model);

    FormGroup& form() const { return *form_; }
    const QrPhoneFormModel& model() const { return model_; }
    FormControl& numberControl() const;
    // The control's path: the name itself, as the form has no path prefix.
    static QString pathBuilder(const QString& name) { return name; }

    // The current values; an absent value reads as the field's default.
    QrPhoneFormModel rawModel() const;
    // Sets every control from the model in one update.
    void updateValue(const QrPhoneFormModel& model);
    void commitInitial(const QrPhoneFormModel& model) { model_ = model; }

private:
    std::unique_ptr<FormGroup> form_;
    QrPhoneFormModel model_;
};

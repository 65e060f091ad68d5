#pragma once

#include "application/creation/forms/form_group.h"
#include "application/creation/models/qr_prefixed_phone_field_form_model.h"

#include <memory>

// The Viber and WhatsApp forms as a form group: one control per field with its validators, typed access to
// the controls and the model read back from them.
class QrPrefixedPhoneFieldFormModelForm {
public:
    explicit QrPrefixedPhoneFieldFormModelForm(const QrPrefixedPhoneFieldFormModel& model);

    // A new form group holding the model's values.
    static std::unique_ptr<FormGroup> formElements(const QrPrefixedPhoneFieldFormModel& model);

    FormGroup& form() const { return *form_; }
    const QrPrefixedPhoneFieldFormModel& model() const { return model_; }
    FormControl& phoneControl() const;
    // The control's path: the name itself, as the form has no path prefix.
    static QString pathBuilder(const QString& name) { return name; }

    // The current values; an absent value reads as the field's default.
    QrPrefixedPhoneFieldFormModel rawModel() const;
    // Sets every control from the model in one update.
    void updateValue(const QrPrefixedPhoneFieldFormModel& model);
    void commitInitial(const QrPrefixedPhoneFieldFormModel& model) { model_ = model; }

private:
    std::unique_ptr<FormGroup> form_;
    QrPrefixedPhoneFieldFormModel model_;
};

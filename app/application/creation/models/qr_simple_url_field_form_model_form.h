#pragma once

#include "application/creation/forms/form_group.h"
#include "application/creation/models/qr_simple_url_field_form_model.h"

#include <memory>

// The one-identifier profile forms as a form group: one control per field with its validators, typed access to
// the controls and the model read back from them.
class QrSimpleUrlFieldFormModelForm {
public:
    explicit QrSimpleUrlFieldFormModelForm(const QrSimpleUrlFieldFormModel& model);

    // A new form group holding the model's values.
    static std::unique_ptr<FormGroup> formElements(const QrSimpleUrlFieldFormModel& model);

    FormGroup& form() const { return *form_; }
    const QrSimpleUrlFieldFormModel& model() const { return model_; }
    FormControl& fieldControl() const;
    // The control's path: the name itself, as the form has no path prefix.
    static QString pathBuilder(const QString& name) { return name; }

    // The current values; an absent value reads as the field's default.
    QrSimpleUrlFieldFormModel rawModel() const;
    // Sets every control from the model in one update.
    void updateValue(const QrSimpleUrlFieldFormModel& model);
    void commitInitial(const QrSimpleUrlFieldFormModel& model) { model_ = model; }

private:
    std::unique_ptr<FormGroup> form_;
    QrSimpleUrlFieldFormModel model_;
};

#pragma once

#include "application/creation/forms/form_group.h"
#include "application/creation/models/qr_url_form_model.h"

#include <memory>

// The web-link form as a form group: one control per field with its validators, typed access to
// the controls and the model read back from them.
class QrUrlFormModelForm {
public:
    explicit QrUrlFormModelForm(const QrUrlFormModel& model);

    // A new form group holding the model's values.
    static std::unique_ptr<FormGroup> formElements(const QrUrlFormModel& model);

    FormGroup& form() const { return *form_; }
    const QrUrlFormModel& model() const { return model_; }
    FormControl& urlControl() const;
    // The control's path: the name itself, as the form has no path prefix.
    static QString pathBuilder(const QString& name) { return name; }

    // The current values; an absent value reads as the field's default.
    QrUrlFormModel rawModel() const;
    // Sets every control from the model in one update.
    void updateValue(const QrUrlFormModel& model);
    void commitInitial(const QrUrlFormModel& model) { model_ = model; }

private:
    std::unique_ptr<FormGroup> form_;
    QrUrlFormModel model_;
};

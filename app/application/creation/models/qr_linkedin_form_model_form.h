#pragma once

#include "application/creation/forms/form_group.h"
#include "application/creation/models/qr_linkedin_form_model.h"

#include <memory>

// The LinkedIn form as a form group: one control per field with its validators, typed access to
// the controls and the model read back from them.
class QrLinkedinFormModelForm {
public:
    explicit QrLinkedinFormModelForm(const QrLinkedinFormModel& model);

    // A new form group holding the model's values.
    static std::unique_ptr<FormGroup> formElements(const QrLinkedinFormModel& model);

    FormGroup& form() const { return *form_; }
    const QrLinkedinFormModel& model() const { return model_; }
    FormControl& profileIdentifierControl() const;
    FormControl& companyIdentifierControl() const;
    FormControl& jobIdentifierControl() const;
    FormControl& profileTypeControl() const;
    // The control's path: the name itself, as the form has no path prefix.
    static QString pathBuilder(const QString& name) { return name; }
    QString profileIdentifierControlPath() const;
    QString companyIdentifierControlPath() const;
    QString jobIdentifierControlPath() const;
    QString profileTypeControlPath() const;
    bool containsProfileType() const;

    // The current values; an absent value reads as the field's default.
    QrLinkedinFormModel rawModel() const;
    // Sets every control from the model in one update.
    void updateValue(const QrLinkedinFormModel& model);
    void commitInitial(const QrLinkedinFormModel& model) { model_ = model; }

private:
    std::unique_ptr<FormGroup> form_;
    QrLinkedinFormModel model_;
};

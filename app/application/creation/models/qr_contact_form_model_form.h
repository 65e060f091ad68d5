#pragma once

#include "application/creation/forms/form_group.h"
#include "application/creation/models/qr_contact_form_model.h"

#include <memory>

// The MECARD contact form as a form group: one control per field with its validators, typed access to
// the controls and the model read back from them.
class QrContactFormModelForm {
public:
    explicit QrContactFormModelForm(const QrContactFormModel& model);

    // A new form group holding the model's values.
    static std::unique_ptr<FormGroup> formElements(const QrContactFormModel& model);

    FormGroup& form() const { return *form_; }
    const QrContactFormModel& model() const { return model_; }
    FormControl& nameControl() const;
    FormControl& pronunciationControl() const;
    FormControl& phoneNumberControl() const;
    FormControl& emailControl() const;
    FormControl& addressControl() const;
    FormControl& noteControl() const;
    FormControl& orgControl() const;
    FormControl& birthdayControl() const;
    FormControl& urlControl() const;
    // The control's path: the name itself, as the form has no path prefix.
    static QString pathBuilder(const QString& name) { return name; }
    QString nameControlPath() const;
    QString pronunciationControlPath() const;
    QString phoneNumberControlPath() const;
    QString emailControlPath() const;
    QString addressControlPath() const;
    QString noteControlPath() const;
    QString orgControlPath() const;
    QString birthdayControlPath() const;
    QString urlControlPath() const;

    // The current values; an absent value reads as the field's default.
    QrContactFormModel rawModel() const;
    // Sets every control from the model in one update.
    void updateValue(const QrContactFormModel& model);
    void commitInitial(const QrContactFormModel& model) { model_ = model; }

private:
    std::unique_ptr<FormGroup> form_;
    QrContactFormModel model_;
};

#pragma once

#include "application/creation/forms/form_group.h"
#include "application/creation/models/qr_email_form_model.h"

#include <memory>

// The e-mail form as a form group: one control per field with its validators, typed access to
// the controls and the model read back from them.
class QrEmailFormModelForm {
public:
    explicit QrEmailFormModelForm(const QrEmailFormModel& model);

    // A new form group holding the model's values.
    static std::unique_ptr<FormGroup> formElements(const QrEmailFormModel& model);

    FormGroup& form() const { return *form_; }
    const QrEmailFormModel& model() const { return model_; }
    FormControl& toControl() const;
    FormControl& ccControl() const;
    FormControl& bccControl() const;
    FormControl& subjectControl() const;
    FormControl& bodyControl() const;
    // The control's path: the name itself, as the form has no path prefix.
    static QString pathBuilder(const QString& name) { return name; }
    QString toControlPath() const;
    QString ccControlPath() const;
    QString bccControlPath() const;
    QString subjectControlPath() const;
    QString bodyControlPath() const;

    // The current values; an absent value reads as the field's default.
    QrEmailFormModel rawModel() const;
    // Sets every control from the model in one update.
    void updateValue(const QrEmailFormModel& model);
    void commitInitial(const QrEmailFormModel& model) { model_ = model; }

private:
    std::unique_ptr<FormGroup> form_;
    QrEmailFormModel model_;
};

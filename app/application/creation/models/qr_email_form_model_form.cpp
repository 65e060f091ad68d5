/*
 * Builds the e-mail form's FormGroup from a QrEmailFormModel and maps it back again. formElements
 * registers five named controls, each with an ordered validator list. The typed accessors and path
 * getters find those controls by the same string literals, so renaming a control means changing
 * formElements, its accessor, its path getter and updateValue together. rawModel copies each
 * control's text into a fresh model, and updateValue pushes a whole model back in one group
 * update.
 */
#include "application/creation/models/qr_email_form_model_form.h"

#include "domain/creation/forms/custom_required_validator.h"
#include "domain/creation/forms/emails_validator.h"
#include "domain/creation/forms/forbidden_ampersand_validator.h"
#include "domain/creation/forms/max_length_validator.h"

// form_ is declared before model_, so it is built first, matching this list; both start from the
// same model.
QrEmailFormModelForm::QrEmailFormModelForm(const QrEmailFormModel& model) : form_(formElements(model)), model_(model) {}

std::unique_ptr<FormGroup> QrEmailFormModelForm::formElements(const QrEmailFormModel& model) {
    auto group = std::make_unique<FormGroup>();
    // Only "to" and "subject" get CustomRequiredValidator; cc and bcc get just EmailsValidator and
    // MaxLengthValidator(400).
    group->addControl(QStringLiteral("to"), model.to,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<EmailsValidator>(),
                       std::make_shared<MaxLengthValidator>(400)});
    group->addControl(QStringLiteral("cc"), model.cc,
                      {std::make_shared<EmailsValidator>(), std::make_shared<MaxLengthValidator>(400)});
    group->addControl(QStringLiteral("bcc"), model.bcc,
                      {std::make_shared<EmailsValidator>(), std::make_shared<MaxLengthValidator>(400)});
    group->addControl(QStringLiteral("subject"), model.subject,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<ForbiddenAmpersandValidator>(),
                       std::make_shared<MaxLengthValidator>(400)});
    // The body takes MaxLengthValidator(1200) against 400 for the other fields, plus
    // ForbiddenAmpersandValidator and no required check.
    group->addControl(QStringLiteral("body"), model.body,
                      {std::make_shared<ForbiddenAmpersandValidator>(), std::make_shared<MaxLengthValidator>(1200)});
    return group;
}

// Each accessor's literal must match the name given to addControl in formElements.
FormControl& QrEmailFormModelForm::toControl() const { return form_->control(QStringLiteral("to")); }

FormControl& QrEmailFormModelForm::ccControl() const { return form_->control(QStringLiteral("cc")); }

FormControl& QrEmailFormModelForm::bccControl() const { return form_->control(QStringLiteral("bcc")); }

FormControl& QrEmailFormModelForm::subjectControl() const { return form_->control(QStringLiteral("subject")); }

FormControl& QrEmailFormModelForm::bodyControl() const { return form_->control(QStringLiteral("body")); }

QString QrEmailFormModelForm::toControlPath() const { return pathBuilder(QStringLiteral("to")); }

QString QrEmailFormModelForm::ccControlPath() const { return pathBuilder(QStringLiteral("cc")); }

QString QrEmailFormModelForm::bccControlPath() const { return pathBuilder(QStringLiteral("bcc")); }

QString QrEmailFormModelForm::subjectControlPath() const { return pathBuilder(QStringLiteral("subject")); }

QString QrEmailFormModelForm::bodyControlPath() const { return pathBuilder(QStringLiteral("body")); }

// Builds a new model rather than changing model_, so model() keeps the committed values until
// commitInitial replaces them.
QrEmailFormModel QrEmailFormModelForm::rawModel() const {
    QrEmailFormModel model;
    model.to = toControl().value().text();
    model.cc = ccControl().value().text();
    model.bcc = bccControl().value().text();
    model.subject = subjectControl().value().text();
    model.body = bodyControl().value().text();
    return model;
}

void QrEmailFormModelForm::updateValue(const QrEmailFormModel& model) {
    // One group update carrying all five names, instead of five separate control writes.
    form_->updateValue({{QStringLiteral("to"), FormValue(model.to)},
                        {QStringLiteral("cc"), FormValue(model.cc)},
                        {QStringLiteral("bcc"), FormValue(model.bcc)},
                        {QStringLiteral("subject"), FormValue(model.subject)},
                        {QStringLiteral("body"), FormValue(model.body)}});
}

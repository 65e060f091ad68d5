/*
 * Builds the SMS form's two controls and maps them to and from QrSmsFormModel. The number gets
 * CustomRequiredValidator, PhoneNumberValidator and MaxLengthValidator(250). The body gets only
 * MaxLengthValidator(2500), so it has no required check.
 */
#include "application/creation/models/qr_sms_form_model_form.h"

#include "domain/creation/forms/custom_required_validator.h"
#include "domain/creation/forms/max_length_validator.h"
#include "domain/creation/forms/phone_number_validator.h"

QrSmsFormModelForm::QrSmsFormModelForm(const QrSmsFormModel& model) : form_(formElements(model)), model_(model) {}

std::unique_ptr<FormGroup> QrSmsFormModelForm::formElements(const QrSmsFormModel& model) {
    auto group = std::make_unique<FormGroup>();
    group->addControl(QStringLiteral("number"), model.number,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<PhoneNumberValidator>(),
                       std::make_shared<MaxLengthValidator>(250)});
    group->addControl(QStringLiteral("body"), model.body, {std::make_shared<MaxLengthValidator>(2500)});
    return group;
}

// The literal must match the name given to addControl in formElements.
FormControl& QrSmsFormModelForm::numberControl() const { return form_->control(QStringLiteral("number")); }

FormControl& QrSmsFormModelForm::bodyControl() const { return form_->control(QStringLiteral("body")); }

QString QrSmsFormModelForm::numberControlPath() const { return pathBuilder(QStringLiteral("number")); }

QString QrSmsFormModelForm::bodyControlPath() const { return pathBuilder(QStringLiteral("body")); }

// Builds a new model from the control texts; model_ keeps the committed values.
QrSmsFormModel QrSmsFormModelForm::rawModel() const {
    QrSmsFormModel model;
    model.number = numberControl().value().text();
    model.body = bodyControl().value().text();
    return model;
}

void QrSmsFormModelForm::updateValue(const QrSmsFormModel& model) {
    // Both fields change in one group update.
    form_->updateValue(
        {{QStringLiteral("number"), FormValue(model.number)}, {QStringLiteral("body"), FormValue(model.body)}});
}

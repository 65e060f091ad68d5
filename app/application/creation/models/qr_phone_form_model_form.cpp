/*
 * Builds a one-control FormGroup for a phone number and maps it to and from QrPhoneFormModel. The
 * "number" control carries CustomRequiredValidator, PhoneNumberValidator and
 * MaxLengthValidator(2700), in that order.
 */
#include "application/creation/models/qr_phone_form_model_form.h"

#include "domain/creation/forms/custom_required_validator.h"
#include "domain/creation/forms/max_length_validator.h"
#include "domain/creation/forms/phone_number_validator.h"

QrPhoneFormModelForm::QrPhoneFormModelForm(const QrPhoneFormModel& model) : form_(formElements(model)), model_(model) {}

std::unique_ptr<FormGroup> QrPhoneFormModelForm::formElements(const QrPhoneFormModel& model) {
    auto group = std::make_unique<FormGroup>();
    group->addControl(QStringLiteral("number"), model.number,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<PhoneNumberValidator>(),
                       std::make_shared<MaxLengthValidator>(2700)});
    return group;
}

FormControl& QrPhoneFormModelForm::numberControl() const { return form_->control(QStringLiteral("number")); }

// Copies the control's text into a new model, leaving model_ unchanged.
QrPhoneFormModel QrPhoneFormModelForm::rawModel() const {
    QrPhoneFormModel model;
    model.number = numberControl().value().text();
    return model;
}

// Replaces the single value through a group update, as the forms with several fields do.
void QrPhoneFormModelForm::updateValue(const QrPhoneFormModel& model) {
    form_->updateValue({{QStringLiteral("number"), FormValue(model.number)}});
}

/*
 * Wraps the model's PhoneNumberValue in one "phone" control with CustomRequiredValidator and
 * PhoneNumberValidator, and no length validator. The control holds the structured value itself
 * rather than text.
 */
#include "application/creation/models/qr_prefixed_phone_field_form_model_form.h"

#include "domain/creation/forms/custom_required_validator.h"
#include "domain/creation/forms/phone_number_validator.h"

QrPrefixedPhoneFieldFormModelForm::QrPrefixedPhoneFieldFormModelForm(const QrPrefixedPhoneFieldFormModel& model)
    : form_(formElements(model)), model_(model) {}

std::unique_ptr<FormGroup> QrPrefixedPhoneFieldFormModelForm::formElements(const QrPrefixedPhoneFieldFormModel& model) {
    auto group = std::make_unique<FormGroup>();
    group->addControl(QStringLiteral("phone"), model.phone,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<PhoneNumberValidator>()});
    return group;
}

FormControl& QrPrefixedPhoneFieldFormModelForm::phoneControl() const { return form_->control(QStringLiteral("phone")); }

QrPrefixedPhoneFieldFormModel QrPrefixedPhoneFieldFormModelForm::rawModel() const {
    QrPrefixedPhoneFieldFormModel model;
    // When the control's value is not a phone value, the field falls back to the struct's default
    // {"US", {}} instead of reading text.
    model.phone =
        phoneControl().value().isPhone() ? phoneControl().value().phone() : QrPrefixedPhoneFieldFormModel{}.phone;
    return model;
}

void QrPrefixedPhoneFieldFormModelForm::updateValue(const QrPrefixedPhoneFieldFormModel& model) {
    // The whole PhoneNumberValue goes in as one FormValue, so both of its parts change together.
    form_->updateValue({{QStringLiteral("phone"), FormValue(model.phone)}});
}

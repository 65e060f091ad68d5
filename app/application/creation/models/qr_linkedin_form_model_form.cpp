/*
 * Builds the LinkedIn form's FormGroup and converts between it and QrLinkedinFormModel. The three
 * identifier controls each get CustomRequiredValidator and MaxLengthValidator(2500); profileType
 * is optional in the model and gets no validators. rawModel and updateValue map the optional to
 * and from an absent FormValue, so a model with no profile type comes back from rawModel with
 * std::nullopt.
 */
#include "application/creation/models/qr_linkedin_form_model_form.h"

#include "domain/creation/forms/custom_required_validator.h"
#include "domain/creation/forms/max_length_validator.h"

QrLinkedinFormModelForm::QrLinkedinFormModelForm(const QrLinkedinFormModel& model)
    : form_(formElements(model)), model_(model) {}

std::unique_ptr<FormGroup> QrLinkedinFormModelForm::formElements(const QrLinkedinFormModel& model) {
    auto group = std::make_unique<FormGroup>();
    group->addControl(QStringLiteral("profileIdentifier"), model.profileIdentifier,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<MaxLengthValidator>(2500)});
    group->addControl(QStringLiteral("companyIdentifier"), model.companyIdentifier,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<MaxLengthValidator>(2500)});
    group->addControl(QStringLiteral("jobIdentifier"), model.jobIdentifier,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<MaxLengthValidator>(2500)});
    // A missing profileType becomes a default-constructed FormValue rather than an empty string,
    // keeping no value distinct from "".
    group->addControl(QStringLiteral("profileType"), model.profileType ? FormValue(*model.profileType) : FormValue(),
                      {});
    return group;
}

FormControl& QrLinkedinFormModelForm::profileIdentifierControl() const {
    return form_->control(QStringLiteral("profileIdentifier"));
}

FormControl& QrLinkedinFormModelForm::companyIdentifierControl() const {
    return form_->control(QStringLiteral("companyIdentifier"));
}

FormControl& QrLinkedinFormModelForm::jobIdentifierControl() const {
    return form_->control(QStringLiteral("jobIdentifier"));
}

FormControl& QrLinkedinFormModelForm::profileTypeControl() const {
    return form_->control(QStringLiteral("profileType"));
}

QString QrLinkedinFormModelForm::profileIdentifierControlPath() const {
    return pathBuilder(QStringLiteral("profileIdentifier"));
}

QString QrLinkedinFormModelForm::companyIdentifierControlPath() const {
    return pathBuilder(QStringLiteral("companyIdentifier"));
}

QString QrLinkedinFormModelForm::jobIdentifierControlPath() const {
    return pathBuilder(QStringLiteral("jobIdentifier"));
}

QString QrLinkedinFormModelForm::profileTypeControlPath() const { return pathBuilder(QStringLiteral("profileType")); }

// Lets rawModel check that the control exists before reading it.
bool QrLinkedinFormModelForm::containsProfileType() const { return form_->contains(QStringLiteral("profileType")); }

QrLinkedinFormModel QrLinkedinFormModelForm::rawModel() const {
    QrLinkedinFormModel model;
    model.profileIdentifier = profileIdentifierControl().value().text();
    model.companyIdentifier = companyIdentifierControl().value().text();
    model.jobIdentifier = jobIdentifierControl().value().text();
    // Both checks count: with no such control, or with an absent value, the result is nullopt,
    // while a present empty string stays an empty string. Example: profileType "company" is stored
    // as FormValue("company") and read back as std::optional("company").
    model.profileType = containsProfileType() && !profileTypeControl().value().isAbsent()
                            ? std::optional<QString>(profileTypeControl().value().text())
                            : std::nullopt;
    return model;
}

void QrLinkedinFormModelForm::updateValue(const QrLinkedinFormModel& model) {
    // Uses the same optional-to-absent mapping as formElements, so an update and a fresh build
    // give the control the same value.
    form_->updateValue(
        {{QStringLiteral("profileIdentifier"), FormValue(model.profileIdentifier)},
         {QStringLiteral("companyIdentifier"), FormValue(model.companyIdentifier)},
         {QStringLiteral("jobIdentifier"), FormValue(model.jobIdentifier)},
         {QStringLiteral("profileType"), model.profileType ? FormValue(*model.profileType) : FormValue()}});
}

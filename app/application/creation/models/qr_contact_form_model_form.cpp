/*
 * Builds the MECARD contact form group with nine controls, eight of them text and one holding a
 * phone value. It gives named access to each control and its path, reads the model back, and
 * writes it through the group's batched update. No group validators are set, so the group's own
 * errors stay empty and only the controls' validators decide validity.
 */
#include "application/creation/models/qr_contact_form_model_form.h"

#include "domain/creation/forms/custom_required_validator.h"
#include "domain/creation/forms/emails_validator.h"
#include "domain/creation/forms/max_length_validator.h"
#include "domain/creation/forms/phone_number_validator.h"
#include "domain/creation/forms/url_full_validator.h"

QrContactFormModelForm::QrContactFormModelForm(const QrContactFormModel& model)
    : form_(formElements(model)), model_(model) {}

// Only name is required. The length limits are 377 characters for most text fields, 500 for note
// and 290 for url.
std::unique_ptr<FormGroup> QrContactFormModelForm::formElements(const QrContactFormModel& model) {
    auto group = std::make_unique<FormGroup>();
    group->addControl(QStringLiteral("name"), model.name,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<MaxLengthValidator>(377)});
    group->addControl(QStringLiteral("pronunciation"), model.pronunciation,
                      {std::make_shared<MaxLengthValidator>(377)});
    // This control starts with a phone value, not text, and only PhoneNumberValidator checks it.
    group->addControl(QStringLiteral("phoneNumber"), model.phoneNumber, {std::make_shared<PhoneNumberValidator>()});
    group->addControl(QStringLiteral("email"), model.email,
                      {std::make_shared<EmailsValidator>(), std::make_shared<MaxLengthValidator>(377)});
    group->addControl(QStringLiteral("address"), model.address, {std::make_shared<MaxLengthValidator>(377)});
    group->addControl(QStringLiteral("note"), model.note, {std::make_shared<MaxLengthValidator>(500)});
    group->addControl(QStringLiteral("org"), model.org, {std::make_shared<MaxLengthValidator>(377)});
    // The birthday control has an empty validator list, so it is always valid while enabled.
    group->addControl(QStringLiteral("birthday"), model.birthday, {});
    group->addControl(QStringLiteral("url"), model.url,
                      {std::make_shared<UrlFullValidator>(), std::make_shared<MaxLengthValidator>(290)});
    return group;
}

FormControl& QrContactFormModelForm::nameControl() const { return form_->control(QStringLiteral("name")); }

FormControl& QrContactFormModelForm::pronunciationControl() const {
    return form_->control(QStringLiteral("pronunciation"));
}

FormControl& QrContactFormModelForm::phoneNumberControl() const {
    return form_->control(QStringLiteral("phoneNumber"));
}

FormControl& QrContactFormModelForm::emailControl() const { return form_->control(QStringLiteral("email")); }

FormControl& QrContactFormModelForm::addressControl() const { return form_->control(QStringLiteral("address")); }

FormControl& QrContactFormModelForm::noteControl() const { return form_->control(QStringLiteral("note")); }

FormControl& QrContactFormModelForm::orgControl() const { return form_->control(QStringLiteral("org")); }

FormControl& QrContactFormModelForm::birthdayControl() const { return form_->control(QStringLiteral("birthday")); }

FormControl& QrContactFormModelForm::urlControl() const { return form_->control(QStringLiteral("url")); }

// pathBuilder returns the name unchanged, so each path equals its control name; for example,
// phoneNumberControlPath() gives "phoneNumber".
QString QrContactFormModelForm::nameControlPath() const { return pathBuilder(QStringLiteral("name")); }

QString QrContactFormModelForm::pronunciationControlPath() const {
    return pathBuilder(QStringLiteral("pronunciation"));
}

QString QrContactFormModelForm::phoneNumberControlPath() const { return pathBuilder(QStringLiteral("phoneNumber")); }

QString QrContactFormModelForm::emailControlPath() const { return pathBuilder(QStringLiteral("email")); }

QString QrContactFormModelForm::addressControlPath() const { return pathBuilder(QStringLiteral("address")); }

QString QrContactFormModelForm::noteControlPath() const { return pathBuilder(QStringLiteral("note")); }

QString QrContactFormModelForm::orgControlPath() const { return pathBuilder(QStringLiteral("org")); }

QString QrContactFormModelForm::birthdayControlPath() const { return pathBuilder(QStringLiteral("birthday")); }

QString QrContactFormModelForm::urlControlPath() const { return pathBuilder(QStringLiteral("url")); }

QrContactFormModel QrContactFormModelForm::rawModel() const {
    QrContactFormModel model;
    model.name = nameControl().value().text();
    model.pronunciation = pronunciationControl().value().text();
    // When the control does not hold a phone value, the phone falls back to a fresh model's
    // phoneNumber, which is "US" with an empty national number. The other fields read through
    // text().
    model.phoneNumber = phoneNumberControl().value().isPhone() ? phoneNumberControl().value().phone()
                                                               : QrContactFormModel{}.phoneNumber;
    model.email = emailControl().value().text();
    model.address = addressControl().value().text();
    model.note = noteControl().value().text();
    model.org = orgControl().value().text();
    model.birthday = birthdayControl().value().text();
    model.url = urlControl().value().text();
    return model;
}

// The phone number is passed as a phone FormValue, matching the kind its control was created with.
void QrContactFormModelForm::updateValue(const QrContactFormModel& model) {
    form_->updateValue({{QStringLiteral("name"), FormValue(model.name)},
                        {QStringLiteral("pronunciation"), FormValue(model.pronunciation)},
                        {QStringLiteral("phoneNumber"), FormValue(model.phoneNumber)},
                        {QStringLiteral("email"), FormValue(model.email)},
                        {QStringLiteral("address"), FormValue(model.address)},
                        {QStringLiteral("note"), FormValue(model.note)},
                        {QStringLiteral("org"), FormValue(model.org)},
                        {QStringLiteral("birthday"), FormValue(model.birthday)},
                        {QStringLiteral("url"), FormValue(model.url)}});
}

/*
 * Builds, reads and refills the vCard contact form. formElements turns a QrVCardFormModel into a
 * FormGroup with one control per field, each keyed by the field's own name, plus one group-level
 * validator. The constructor keeps both the group and the starting model. The ...Control accessors
 * look controls up by those keys, the ...ControlPath methods pass the same keys through
 * pathBuilder, and rawModel and updateValue convert between the group and the struct. Each key
 * string is repeated in formElements, an accessor, a path method and updateValue, so a renamed or
 * added field has to change in all four places.
 */
#include "application/creation/models/qr_vcard_form_model_form.h"

#include "application/creation/forms/vcard_require_validator.h"
#include "domain/creation/forms/emails_validator.h"
#include "domain/creation/forms/max_length_validator.h"
#include "domain/creation/forms/phone_number_validator.h"
#include "domain/creation/forms/url_full_validator.h"

// form_ is declared before model_, so the group is built first; formElements reads only its
// argument, so that order has no effect on the result.
QrVCardFormModelForm::QrVCardFormModelForm(const QrVCardFormModel& model) : form_(formElements(model)), model_(model) {}

// Each control starts from the model's field. The caps differ by field: 180 for most text fields,
// 200 for nickname, 250 for address, 50 for zipCode, 500 for note and 290 for url.
std::unique_ptr<FormGroup> QrVCardFormModelForm::formElements(const QrVCardFormModel& model) {
    auto group = std::make_unique<FormGroup>();
    group->addControl(QStringLiteral("name"), model.name, {std::make_shared<MaxLengthValidator>(180)});
    group->addControl(QStringLiteral("lastName"), model.lastName, {std::make_shared<MaxLengthValidator>(180)});
    group->addControl(QStringLiteral("nickname"), model.nickname, {std::make_shared<MaxLengthValidator>(200)});
    // This control is given the PhoneNumberValue itself rather than a string, and
    // PhoneNumberValidator is its only check; no length cap applies to it.
    group->addControl(QStringLiteral("phoneNumber"), model.phoneNumber, {std::make_shared<PhoneNumberValidator>()});
    // Email is the only field besides url that has a content check in addition to a length cap.
    group->addControl(QStringLiteral("email"), model.email,
                      {std::make_shared<EmailsValidator>(), std::make_shared<MaxLengthValidator>(180)});
    group->addControl(QStringLiteral("address"), model.address, {std::make_shared<MaxLengthValidator>(250)});
    group->addControl(QStringLiteral("zipCode"), model.zipCode, {std::make_shared<MaxLengthValidator>(50)});
    group->addControl(QStringLiteral("city"), model.city, {std::make_shared<MaxLengthValidator>(180)});
    group->addControl(QStringLiteral("stateName"), model.stateName, {std::make_shared<MaxLengthValidator>(180)});
    group->addControl(QStringLiteral("country"), model.country, {std::make_shared<MaxLengthValidator>(180)});
    group->addControl(QStringLiteral("note"), model.note, {std::make_shared<MaxLengthValidator>(500)});
    group->addControl(QStringLiteral("org"), model.org, {std::make_shared<MaxLengthValidator>(180)});
    // The empty list attaches no field validators to birthday, so only the group validator can
    // reject it.
    group->addControl(QStringLiteral("birthday"), model.birthday, {});
    group->addControl(QStringLiteral("jobTitle"), model.jobTitle, {std::make_shared<MaxLengthValidator>(180)});
    group->addControl(QStringLiteral("url"), model.url,
                      {std::make_shared<UrlFullValidator>(), std::make_shared<MaxLengthValidator>(290)});
    // No control in this form carries CustomRequiredValidator; VCardRequireValidator, set on the
    // whole group, is the only check that spans several fields.
    group->setGroupValidators({std::make_shared<VCardRequireValidator>()});
    return group;
}

// Every accessor returns a reference into the group that form_ owns, so a reference stays usable
// only while this object exists.
FormControl& QrVCardFormModelForm::nameControl() const { return form_->control(QStringLiteral("name")); }

FormControl& QrVCardFormModelForm::lastNameControl() const { return form_->control(QStringLiteral("lastName")); }

FormControl& QrVCardFormModelForm::nicknameControl() const { return form_->control(QStringLiteral("nickname")); }

// The value in this control is structured; read it with value().isPhone() and value().phone(), not
// value().text().
FormControl& QrVCardFormModelForm::phoneNumberControl() const { return form_->control(QStringLiteral("phoneNumber")); }

FormControl& QrVCardFormModelForm::emailControl() const { return form_->control(QStringLiteral("email")); }

FormControl& QrVCardFormModelForm::addressControl() const { return form_->control(QStringLiteral("address")); }

FormControl& QrVCardFormModelForm::zipCodeControl() const { return form_->control(QStringLiteral("zipCode")); }

FormControl& QrVCardFormModelForm::cityControl() const { return form_->control(QStringLiteral("city")); }

FormControl& QrVCardFormModelForm::stateNameControl() const { return form_->control(QStringLiteral("stateName")); }

FormControl& QrVCardFormModelForm::countryControl() const { return form_->control(QStringLiteral("country")); }

FormControl& QrVCardFormModelForm::noteControl() const { return form_->control(QStringLiteral("note")); }

FormControl& QrVCardFormModelForm::orgControl() const { return form_->control(QStringLiteral("org")); }

FormControl& QrVCardFormModelForm::birthdayControl() const { return form_->control(QStringLiteral("birthday")); }

FormControl& QrVCardFormModelForm::jobTitleControl() const { return form_->control(QStringLiteral("jobTitle")); }

FormControl& QrVCardFormModelForm::urlControl() const { return form_->control(QStringLiteral("url")); }

// pathBuilder returns its argument unchanged, so each path is the bare key; for example,
// emailControlPath() returns "email".
QString QrVCardFormModelForm::nameControlPath() const { return pathBuilder(QStringLiteral("name")); }

QString QrVCardFormModelForm::lastNameControlPath() const { return pathBuilder(QStringLiteral("lastName")); }

QString QrVCardFormModelForm::nicknameControlPath() const { return pathBuilder(QStringLiteral("nickname")); }

QString QrVCardFormModelForm::phoneNumberControlPath() const { return pathBuilder(QStringLiteral("phoneNumber")); }

QString QrVCardFormModelForm::emailControlPath() const { return pathBuilder(QStringLiteral("email")); }

QString QrVCardFormModelForm::addressControlPath() const { return pathBuilder(QStringLiteral("address")); }

QString QrVCardFormModelForm::zipCodeControlPath() const { return pathBuilder(QStringLiteral("zipCode")); }

QString QrVCardFormModelForm::cityControlPath() const { return pathBuilder(QStringLiteral("city")); }

QString QrVCardFormModelForm::stateNameControlPath() const { return pathBuilder(QStringLiteral("stateName")); }

QString QrVCardFormModelForm::countryControlPath() const { return pathBuilder(QStringLiteral("country")); }

QString QrVCardFormModelForm::noteControlPath() const { return pathBuilder(QStringLiteral("note")); }

QString QrVCardFormModelForm::orgControlPath() const { return pathBuilder(QStringLiteral("org")); }

QString QrVCardFormModelForm::birthdayControlPath() const { return pathBuilder(QStringLiteral("birthday")); }

QString QrVCardFormModelForm::jobTitleControlPath() const { return pathBuilder(QStringLiteral("jobTitle")); }

QString QrVCardFormModelForm::urlControlPath() const { return pathBuilder(QStringLiteral("url")); }

// Starts from a default-built model and overwrites every field from its control; text fields take
// value().text() without any check.
QrVCardFormModel QrVCardFormModelForm::rawModel() const {
    QrVCardFormModel model;
    model.name = nameControl().value().text();
    model.lastName = lastNameControl().value().text();
    model.nickname = nicknameControl().value().text();
    // phone() is called only after isPhone() holds. Otherwise the field gets phoneNumber from a
    // freshly built QrVCardFormModel, which is {"US", {}}.
    model.phoneNumber =
        phoneNumberControl().value().isPhone() ? phoneNumberControl().value().phone() : QrVCardFormModel{}.phoneNumber;
    model.email = emailControl().value().text();
    model.address = addressControl().value().text();
    model.zipCode = zipCodeControl().value().text();
    model.city = cityControl().value().text();
    model.stateName = stateNameControl().value().text();
    model.country = countryControl().value().text();
    model.note = noteControl().value().text();
    model.org = orgControl().value().text();
    // Birthday is stored as plain text, just as it was seeded in formElements; no date parsing
    // takes place.
    model.birthday = birthdayControl().value().text();
    model.jobTitle = jobTitleControl().value().text();
    model.url = urlControl().value().text();
    return model;
}

// Sends all fifteen key/value pairs to the group in a single updateValue call. Each FormValue is
// built from the field's own type, so phoneNumber goes in as a PhoneNumberValue while the other
// fields go in as strings.
void QrVCardFormModelForm::updateValue(const QrVCardFormModel& model) {
    form_->updateValue({{QStringLiteral("name"), FormValue(model.name)},
                        {QStringLiteral("lastName"), FormValue(model.lastName)},
                        {QStringLiteral("nickname"), FormValue(model.nickname)},
                        {QStringLiteral("phoneNumber"), FormValue(model.phoneNumber)},
                        {QStringLiteral("email"), FormValue(model.email)},
                        {QStringLiteral("address"), FormValue(model.address)},
                        {QStringLiteral("zipCode"), FormValue(model.zipCode)},
                        {QStringLiteral("city"), FormValue(model.city)},
                        {QStringLiteral("stateName"), FormValue(model.stateName)},
                        {QStringLiteral("country"), FormValue(model.country)},
                        {QStringLiteral("note"), FormValue(model.note)},
                        {QStringLiteral("org"), FormValue(model.org)},
                        {QStringLiteral("birthday"), FormValue(model.birthday)},
                        {QStringLiteral("jobTitle"), FormValue(model.jobTitle)},
                        {QStringLiteral("url"), FormValue(model.url)}});
}

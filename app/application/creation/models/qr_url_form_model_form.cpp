/*
 * Builds the web-link form around one "url" control that carries three validators: required, full
 * URL and a 2700-character cap. The constructor creates the group from the starting model and
 * keeps a copy of that model. rawModel reads the control's text back into a struct, and
 * updateValue writes a model into the group in one call.
 */
#include "application/creation/models/qr_url_form_model_form.h"

#include "domain/creation/forms/custom_required_validator.h"
#include "domain/creation/forms/max_length_validator.h"
#include "domain/creation/forms/url_full_validator.h"

QrUrlFormModelForm::QrUrlFormModelForm(const QrUrlFormModel& model) : form_(formElements(model)), model_(model) {}

std::unique_ptr<FormGroup> QrUrlFormModelForm::formElements(const QrUrlFormModel& model) {
    auto group = std::make_unique<FormGroup>();
    group->addControl(QStringLiteral("url"), model.url,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<UrlFullValidator>(),
                       std::make_shared<MaxLengthValidator>(2700)});
    return group;
}

// The key must be spelled exactly as in formElements and updateValue.
FormControl& QrUrlFormModelForm::urlControl() const { return form_->control(QStringLiteral("url")); }

QrUrlFormModel QrUrlFormModelForm::rawModel() const {
    QrUrlFormModel model;
    model.url = urlControl().value().text();
    return model;
}

void QrUrlFormModelForm::updateValue(const QrUrlFormModel& model) {
    form_->updateValue({{QStringLiteral("url"), FormValue(model.url)}});
}

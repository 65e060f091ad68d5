/*
 * Builds the plain-text form around one "text" control that carries the required and 2500-length
 * validators. The constructor creates the group from a model and keeps that model; rawModel reads
 * the control back into a struct, and updateValue writes a model into the group.
 */
#include "application/creation/models/qr_text_form_model_form.h"

#include "domain/creation/forms/custom_required_validator.h"
#include "domain/creation/forms/max_length_validator.h"

QrTextFormModelForm::QrTextFormModelForm(const QrTextFormModel& model) : form_(formElements(model)), model_(model) {}

std::unique_ptr<FormGroup> QrTextFormModelForm::formElements(const QrTextFormModel& model) {
    auto group = std::make_unique<FormGroup>();
    group->addControl(QStringLiteral("text"), model.text,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<MaxLengthValidator>(2500)});
    return group;
}

FormControl& QrTextFormModelForm::textControl() const { return form_->control(QStringLiteral("text")); }

QrTextFormModel QrTextFormModelForm::rawModel() const {
    QrTextFormModel model;
    model.text = textControl().value().text();
    return model;
}

void QrTextFormModelForm::updateValue(const QrTextFormModel& model) {
    form_->updateValue({{QStringLiteral("text"), FormValue(model.text)}});
}

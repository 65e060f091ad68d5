/*
 * Builds the single-field form shared by the one-identifier profile forms and maps it to and from
 * QrSimpleUrlFieldFormModel. The "field" control gets CustomRequiredValidator, UrlFieldValidator,
 * EmojiValidator and MaxLengthValidator(2700), in that order.
 */
#include "application/creation/models/qr_simple_url_field_form_model_form.h"

#include "domain/creation/forms/custom_required_validator.h"
#include "domain/creation/forms/emoji_validator.h"
#include "domain/creation/forms/max_length_validator.h"
#include "domain/creation/forms/url_field_validator.h"

QrSimpleUrlFieldFormModelForm::QrSimpleUrlFieldFormModelForm(const QrSimpleUrlFieldFormModel& model)
    : form_(formElements(model)), model_(model) {}

std::unique_ptr<FormGroup> QrSimpleUrlFieldFormModelForm::formElements(const QrSimpleUrlFieldFormModel& model) {
    auto group = std::make_unique<FormGroup>();
    group->addControl(QStringLiteral("field"), model.field,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<UrlFieldValidator>(),
                       std::make_shared<EmojiValidator>(), std::make_shared<MaxLengthValidator>(2700)});
    return group;
}

FormControl& QrSimpleUrlFieldFormModelForm::fieldControl() const { return form_->control(QStringLiteral("field")); }

// Returns the control's text as it is, without trimming or other changes.
QrSimpleUrlFieldFormModel QrSimpleUrlFieldFormModelForm::rawModel() const {
    QrSimpleUrlFieldFormModel model;
    model.field = fieldControl().value().text();
    return model;
}

void QrSimpleUrlFieldFormModelForm::updateValue(const QrSimpleUrlFieldFormModel& model) {
    // Replaces the single value through a group update.
    form_->updateValue({{QStringLiteral("field"), FormValue(model.field)}});
}

/*
 * Builds the UPC-E form group with a single "text" control and reads it back into a
 * BarcodeUpcEFormModel. Writes go through the group's batched update. No group validators are set,
 * so only the control's own validators decide validity.
 */
#include "application/creation/models/barcode_upce_form_model_form.h"

#include "domain/creation/forms/barcode_upc_validator.h"
#include "domain/creation/forms/custom_required_validator.h"
#include "domain/creation/forms/digits_only_validator.h"
#include "domain/creation/forms/max_length_validator.h"
#include "domain/creation/forms/min_length_validator.h"
#include "domain/creation/forms/start_with_validator.h"

BarcodeUpcEFormModelForm::BarcodeUpcEFormModelForm(const BarcodeUpcEFormModel& model)
    : form_(formElements(model)), model_(model) {}

std::unique_ptr<FormGroup> BarcodeUpcEFormModelForm::formElements(const BarcodeUpcEFormModel& model) {
    auto group = std::make_unique<FormGroup>();
    // Besides the length validators given 7 and 8, this form alone passes a StartWithValidator
    // built from "0" and "1". The digits and prefix validators come before the length validators
    // in this list.
    group->addControl(QStringLiteral("text"), model.text,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<DigitsOnlyValidator>(),
                       std::make_shared<StartWithValidator>(QStringList{QStringLiteral("0"), QStringLiteral("1")}),
                       std::make_shared<MinLengthValidator>(7), std::make_shared<MaxLengthValidator>(8),
                       std::make_shared<BarcodeUPCValidator>()});
    return group;
}

FormControl& BarcodeUpcEFormModelForm::textControl() const { return form_->control(QStringLiteral("text")); }

BarcodeUpcEFormModel BarcodeUpcEFormModelForm::rawModel() const {
    BarcodeUpcEFormModel model;
    model.text = textControl().value().text();
    return model;
}

void BarcodeUpcEFormModelForm::updateValue(const BarcodeUpcEFormModel& model) {
    // Going through FormGroup::updateValue keeps the rerun of group validation and the
    // valueChanged signal in the group's order.
    form_->updateValue({{QStringLiteral("text"), FormValue(model.text)}});
}

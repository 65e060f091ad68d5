/*
 * Builds the UPC-A form group with a single "text" control and reads it back into a
 * BarcodeUpcAFormModel. Writes go through the group's batched update. No group validators are set,
 * so only the control's own validators decide validity.
 */
#include "application/creation/models/barcode_upca_form_model_form.h"

#include "domain/creation/forms/barcode_upc_validator.h"
#include "domain/creation/forms/custom_required_validator.h"
#include "domain/creation/forms/digits_only_validator.h"
#include "domain/creation/forms/max_length_validator.h"
#include "domain/creation/forms/min_length_validator.h"

BarcodeUpcAFormModelForm::BarcodeUpcAFormModelForm(const BarcodeUpcAFormModel& model)
    : form_(formElements(model)), model_(model) {}

std::unique_ptr<FormGroup> BarcodeUpcAFormModelForm::formElements(const BarcodeUpcAFormModel& model) {
    auto group = std::make_unique<FormGroup>();
    // The length validators are given 11 and 12. Unlike the EAN forms, this list has no brackets
    // validator and ends with the UPC check instead of the EAN one.
    group->addControl(QStringLiteral("text"), model.text,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<MinLengthValidator>(11),
                       std::make_shared<MaxLengthValidator>(12), std::make_shared<DigitsOnlyValidator>(),
                       std::make_shared<BarcodeUPCValidator>()});
    return group;
}

FormControl& BarcodeUpcAFormModelForm::textControl() const { return form_->control(QStringLiteral("text")); }

BarcodeUpcAFormModel BarcodeUpcAFormModelForm::rawModel() const {
    BarcodeUpcAFormModel model;
    model.text = textControl().value().text();
    return model;
}

void BarcodeUpcAFormModelForm::updateValue(const BarcodeUpcAFormModel& model) {
    // Going through FormGroup::updateValue keeps the rerun of group validation and the
    // valueChanged signal in the group's order.
    form_->updateValue({{QStringLiteral("text"), FormValue(model.text)}});
}

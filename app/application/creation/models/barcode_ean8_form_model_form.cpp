/*
 * Builds the EAN-8 form group with a single "text" control and its validators. It reads the
 * control back into a BarcodeEan8FormModel and writes a model into it through the group's batched
 * update. The group has no group validators, so its validity rests only on this one control.
 */
#include "application/creation/models/barcode_ean8_form_model_form.h"

#include "domain/creation/forms/barcode_ean_validator.h"
#include "domain/creation/forms/brackets_barcode_validator.h"
#include "domain/creation/forms/custom_required_validator.h"
#include "domain/creation/forms/digits_only_validator.h"
#include "domain/creation/forms/max_length_validator.h"
#include "domain/creation/forms/min_length_validator.h"

// The group is built from the model first, and model_ keeps the same model as the committed
// initial values.
BarcodeEan8FormModelForm::BarcodeEan8FormModelForm(const BarcodeEan8FormModel& model)
    : form_(formElements(model)), model_(model) {}

std::unique_ptr<FormGroup> BarcodeEan8FormModelForm::formElements(const BarcodeEan8FormModel& model) {
    auto group = std::make_unique<FormGroup>();
    // The length validators are given 7 and 8. Apart from that, this list matches the EAN-13 form,
    // brackets check included.
    group->addControl(QStringLiteral("text"), model.text,
                      {std::make_shared<CustomRequiredValidator>(), std::make_shared<MinLengthValidator>(7),
                       std::make_shared<MaxLengthValidator>(8), std::make_shared<BracketsBarcodeValidator>(),
                       std::make_shared<DigitsOnlyValidator>(), std::make_shared<BarcodeEANValidator>()});
    return group;
}

FormControl& BarcodeEan8FormModelForm::textControl() const { return form_->control(QStringLiteral("text")); }

BarcodeEan8FormModel BarcodeEan8FormModelForm::rawModel() const {
    BarcodeEan8FormModel model;
    model.text = textControl().value().text();
    return model;
}

void BarcodeEan8FormModelForm::updateValue(const BarcodeEan8FormModel& model) {
    // Going through FormGroup::updateValue keeps the rerun of group validation and the
    // valueChanged signal in the group's order.
    form_->updateValue({{QStringLiteral("text"), FormValue(model.text)}});
}

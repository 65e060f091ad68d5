#pragma once

#include "application/creation/forms/form_group.h"
#include "application/creation/models/barcode_ean13_form_model.h"

#include <memory>

// The EAN-13 form as a form group: one control per field with its validators, typed access to
// the controls and the model read back from them.
class BarcodeEan13FormModelForm {
public:
    explicit BarcodeEan13FormModelForm(const BarcodeEan13FormModel& model);

    // A new form group holding the model's values.
    static std::unique_ptr<FormGroup> formElements(const BarcodeEan13FormModel& model);

    FormGroup& form() const { return *form_; }
    const BarcodeEan13FormModel& model() const { return model_; }
    FormControl& textControl() const;
    // The control's path: the name itself, as the form has no path prefix.
    static QString pathBuilder(const QString& name) { return name; }

    // The current values; an absent value reads as the field's default.
    BarcodeEan13FormModel rawModel() const;
    // Sets every control from the model in one update.
    void updateValue(const BarcodeEan13FormModel& model);
    void commitInitial(const BarcodeEan13FormModel& model) { model_ = model; }

private:
    std::unique_ptr<FormGroup> form_;
    BarcodeEan13FormModel model_;
};

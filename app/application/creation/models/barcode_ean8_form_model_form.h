#pragma once

#include "application/creation/forms/form_group.h"
#include "application/creation/models/barcode_ean8_form_model.h"

#include <memory>

// The EAN-8 form as a form group: one control per field with its validators, typed access to
// the controls and the model read back from them.
class BarcodeEan8FormModelForm {
public:
    explicit BarcodeEan8FormModelForm(const BarcodeEan8FormModel& model);

    // A new form group holding the model's values.
    static std::unique_ptr<FormGroup> formElements(const BarcodeEan8FormModel& model);

    FormGroup& form() const { return *form_; }
    const BarcodeEan8FormModel& model() const { return model_; }
    FormControl& textControl() const;
    // The control's path: the name itself, as the form has no path prefix.
    static QString pathBuilder(const QString& name) { return name; }

    // The current values; an absent value reads as the field's default.
    BarcodeEan8FormModel rawModel() const;
    // Sets every control from the model in one update.
    void updateValue(const BarcodeEan8FormModel& model);
    void commitInitial(const BarcodeEan8FormModel& model) { model_ = model; }

private:
    std::unique_ptr<FormGroup> form_;
    BarcodeEan8FormModel model_;
};

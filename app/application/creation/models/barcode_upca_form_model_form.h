#pragma once

#include "application/creation/forms/form_group.h"
#include "application/creation/models/barcode_upca_form_model.h"

#include <memory>

// The UPC-A form as a form group: one control per field with its validators, typed access to
// the controls and the model read back from them.
class BarcodeUpcAFormModelForm {
public:
    explicit BarcodeUpcAFormModelForm(const BarcodeUpcAFormModel& model);

    // A new form group holding the model's values.
    static std::unique_ptr<FormGroup> formElements(const BarcodeUpcAFormModel& model);

    FormGroup& form() const { return *form_; }
    const BarcodeUpcAFormModel& model() const { return model_; }
    FormControl& textControl() const;
    // The control's path: the name itself, as the form has no path prefix.
    static QString pathBuilder(const QString& name) { return name; }

    // The current values; an absent value reads as the field's default.
    BarcodeUpcAFormModel rawModel() const;
    // Sets every control from the model in one update.
    void updateValue(const BarcodeUpcAFormModel& model);
    void commitInitial(const BarcodeUpcAFormModel& model) { model_ = model; }

private:
    std::unique_ptr<FormGroup> form_;
    BarcodeUpcAFormModel model_;
};

/*
 * Declares the UPC-A form view. Reporting BarcodeForm::upcA makes the shared check-digit step
 * complete exactly eleven characters, using neither the EAN-13 flag nor the UPC-E flag of
 * BarcodeCheckDigits.
 */
#pragma once

#include "application/creation/models/barcode_upca_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The UPC-A form: eleven digits get their check digit.
class BarcodeUpcAFormView : public FormViewOf<BarcodeUpcAFormModelForm, BarcodeUpcAFormModel> {
public:
    explicit BarcodeUpcAFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("BarcodeUpcAFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;

protected:
    BarcodeForm barcodeForm() const override { return BarcodeForm::upcA; }
};

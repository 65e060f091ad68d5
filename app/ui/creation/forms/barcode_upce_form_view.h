#pragma once

#include "application/creation/models/barcode_upce_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The UPC-E form: seven digits starting with 0 or 1 get the check digit of their UPC-A expansion.
class BarcodeUpcEFormView : public FormViewOf<BarcodeUpcEFormModelForm, BarcodeUpcEFormModel> {
public:
    explicit BarcodeUpcEFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("BarcodeUpcEFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;

protected:
    BarcodeForm barcodeForm() const override { return BarcodeForm::upcE; }
};

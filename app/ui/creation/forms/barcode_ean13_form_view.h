/*
 * Declares the EAN-13 form view. Reporting BarcodeForm::ean13 makes CodeObjectFormView's submit
 * complete an entry of exactly twelve characters with the EAN-13 rule before validation, and its
 * QML form is BarcodeEan13FormView.
 */
#pragma once

#include "application/creation/models/barcode_ean13_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The EAN-13 form: twelve digits get their check digit.
class BarcodeEan13FormView : public FormViewOf<BarcodeEan13FormModelForm, BarcodeEan13FormModel> {
public:
    explicit BarcodeEan13FormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("BarcodeEan13FormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;

protected:
    BarcodeForm barcodeForm() const override { return BarcodeForm::ean13; }
};

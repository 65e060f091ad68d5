/*
 * Declares the EAN-8 form view. Reporting BarcodeForm::ean8 lets CodeObjectFormView's submit
 * append the check digit once exactly seven characters are typed, and its QML form is
 * BarcodeEan8FormView.
 */
#pragma once

#include "application/creation/models/barcode_ean8_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The EAN-8 form: seven digits get their check digit.
class BarcodeEan8FormView : public FormViewOf<BarcodeEan8FormModelForm, BarcodeEan8FormModel> {
public:
    explicit BarcodeEan8FormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("BarcodeEan8FormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;

protected:
    BarcodeForm barcodeForm() const override { return BarcodeForm::ean8; }
};

/*
 * Declares the phone form view over FormViewOf with the phone form model, handing its storage
 * service to the base unchanged.
 */
#pragma once

#include "application/creation/models/qr_phone_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The phone-number form: the number, trimmed.
class QrPhoneFormView : public FormViewOf<QrPhoneFormModelForm, QrPhoneFormModel> {
public:
    explicit QrPhoneFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrPhoneFormView"); }
    // Returns nullptr while the number field is absent.
    std::shared_ptr<const CodeObject> buildFromModel() override;
};

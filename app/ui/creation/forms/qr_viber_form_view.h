/*
 * Declares the Viber form view over the prefixed phone field model it shares with WhatsApp; the
 * storage service goes straight to FormViewOf.
 */
#pragma once

#include "application/creation/models/qr_prefixed_phone_field_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The Viber form: the number in its international form.
class QrViberFormView : public FormViewOf<QrPrefixedPhoneFieldFormModelForm, QrPrefixedPhoneFieldFormModel> {
public:
    explicit QrViberFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrViberFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;
};

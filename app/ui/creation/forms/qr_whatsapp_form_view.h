/*
 * Declares the WhatsApp form view over the prefixed phone field model it shares with Viber; the
 * storage service goes straight to FormViewOf.
 */
#pragma once

#include "application/creation/models/qr_prefixed_phone_field_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The WhatsApp form: the number in its international form.
class QrWhatsappFormView : public FormViewOf<QrPrefixedPhoneFieldFormModelForm, QrPrefixedPhoneFieldFormModel> {
public:
    explicit QrWhatsappFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrWhatsappFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;
};

#pragma once

#include "application/creation/models/qr_sms_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The SMS form: one trimmed number and the message as typed.
class QrSmsFormView : public FormViewOf<QrSmsFormModelForm, QrSmsFormModel> {
public:
    explicit QrSmsFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrSmsFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;
};

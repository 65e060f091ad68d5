#pragma once

#include "application/creation/models/qr_vcard_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The vCard form: every field optional; one address when any of its five parts is given; the
// e-mail address trimmed, as the Mail form's are.
class QrVCardFormView : public FormViewOf<QrVCardFormModelForm, QrVCardFormModel> {
public:
    explicit QrVCardFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrVCardFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;
};

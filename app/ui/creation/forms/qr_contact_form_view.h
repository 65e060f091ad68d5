#pragma once

#include "application/creation/models/qr_contact_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The MECARD contact form: every field optional, each list holding the one value typed; the
// e-mail address trimmed, as the Mail form's are (a pasted line break came in as a space).
class QrContactFormView : public FormViewOf<QrContactFormModelForm, QrContactFormModel> {
public:
    explicit QrContactFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrContactFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;
};

#pragma once

#include "application/creation/models/qr_email_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The e-mail form: recipients split at spaces, subject and body unless blank.
class QrEmailFormView : public FormViewOf<QrEmailFormModelForm, QrEmailFormModel> {
public:
    explicit QrEmailFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrEmailFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;
    // The trimmed text split at spaces; doubled spaces make no empty recipients.
    static QStringList addresses(const QString& text);

protected:
    bool forbidsAmpersand() const override { return true; }
};

#pragma once

#include "application/creation/models/qr_linkedin_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The LinkedIn form: the identifier field of the chosen page kind, trimmed.
class QrLinkedinFormView : public FormViewOf<QrLinkedinFormModelForm, QrLinkedinFormModel> {
public:
    explicit QrLinkedinFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrLinkedinFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;
};

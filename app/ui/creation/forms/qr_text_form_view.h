#pragma once

#include "application/creation/models/qr_text_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The plain-text form: the text as typed; it always builds a record.
class QrTextFormView : public FormViewOf<QrTextFormModelForm, QrTextFormModel> {
public:
    explicit QrTextFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrTextFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;
};

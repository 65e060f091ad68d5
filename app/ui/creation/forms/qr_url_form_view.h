#pragma once

#include "application/creation/models/qr_url_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The web-link form: the link as typed, no scheme added.
class QrUrlFormView : public FormViewOf<QrUrlFormModelForm, QrUrlFormModel> {
public:
    explicit QrUrlFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrUrlFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;
};

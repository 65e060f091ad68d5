#pragma once

#include "application/creation/models/qr_simple_url_field_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The Facebook form: the profile id exactly as typed, spaces kept.
class QrFacebookFormView : public FormViewOf<QrSimpleUrlFieldFormModelForm, QrSimpleUrlFieldFormModel> {
public:
    explicit QrFacebookFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrFacebookFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;
};

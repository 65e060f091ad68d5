/*
 * Declares the TikTok form view over the simple URL field model, which the X view shares; its
 * storage service goes to FormViewOf unchanged.
 */
#pragma once

#include "application/creation/models/qr_simple_url_field_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The TikTok form: the user name, trimmed.
class QrTikTokFormView : public FormViewOf<QrSimpleUrlFieldFormModelForm, QrSimpleUrlFieldFormModel> {
public:
    explicit QrTikTokFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrTikTokFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;
};

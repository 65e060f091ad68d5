/*
 * Declares the X form view over the simple URL field model, which the TikTok view shares; its
 * storage service goes to FormViewOf unchanged.
 */
#pragma once

#include "application/creation/models/qr_simple_url_field_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The X (Twitter) form: the user name, trimmed.
class QrTwitterFormView : public FormViewOf<QrSimpleUrlFieldFormModelForm, QrSimpleUrlFieldFormModel> {
public:
    explicit QrTwitterFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrTwitterFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;
};

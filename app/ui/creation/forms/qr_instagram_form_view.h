/*
 * Declares the Instagram form view over the simple URL-field form model it shares with the
 * Facebook and Bluesky views; only viewName and buildFromModel differ.
 */
#pragma once

#include "application/creation/models/qr_simple_url_field_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The Instagram form: the user name, trimmed.
class QrInstagramFormView : public FormViewOf<QrSimpleUrlFieldFormModelForm, QrSimpleUrlFieldFormModel> {
public:
    explicit QrInstagramFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrInstagramFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;
};

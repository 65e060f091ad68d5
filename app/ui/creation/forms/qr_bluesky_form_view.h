#pragma once

#include "application/creation/models/qr_simple_url_field_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The Bluesky form: the handle, trimmed, under the service's default handle domain when it names none.
class QrBlueskyFormView : public FormViewOf<QrSimpleUrlFieldFormModelForm, QrSimpleUrlFieldFormModel> {
public:
    explicit QrBlueskyFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrBlueskyFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;
    // The trimmed handle; one without a dot gets the default handle domain, one ending in the
    // service's short name gets the top-level label.
    static QString handle(const QString& field);
};

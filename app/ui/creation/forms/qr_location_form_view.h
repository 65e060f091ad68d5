#pragma once

#include "application/creation/models/qr_location_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The location form: latitude and longitude, and the altitude when given.
class QrLocationFormView : public FormViewOf<QrLocationFormModelForm, QrLocationFormModel> {
public:
    explicit QrLocationFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrLocationFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;
};

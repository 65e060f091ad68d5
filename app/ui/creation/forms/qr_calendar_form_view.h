#pragma once

#include "application/creation/models/qr_calendar_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

// The calendar form: summary, optional description and link, start and end in the locale's form.
class QrCalendarFormView : public FormViewOf<QrCalendarFormModelForm, QrCalendarFormModel> {
public:
    explicit QrCalendarFormView(std::shared_ptr<LocalStorageService> storage) : FormViewOf(std::move(storage)) {}

    QString viewName() const override { return QStringLiteral("QrCalendarFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;
};

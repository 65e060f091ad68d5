#pragma once

#include "application/creation/models/qr_wifi_form_model_form.h"
#include "ui/creation/forms/form_view_of.h"

class AnalyticsService;

// The Wi-Fi form: hidden fields are cleared first; each record built is reported with its
// encryption and methods.
class QrWifiFormView : public FormViewOf<QrWifiFormModelForm, QrWifiFormModel> {
public:
    QrWifiFormView(std::shared_ptr<LocalStorageService> storage, std::shared_ptr<AnalyticsService> analytics)
        : FormViewOf(std::move(storage)), analytics_(std::move(analytics)) {}

    QString viewName() const override { return QStringLiteral("QrWifiFormView"); }
    std::shared_ptr<const CodeObject> buildFromModel() override;

private:
    std::shared_ptr<AnalyticsService> analytics_;
};

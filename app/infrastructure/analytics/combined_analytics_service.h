/*
 * Holds both analytics adapters by reference, so each must outlive the service; the registration
 * passes process-wide instances.
 */
#pragma once

#include "core/analytics/core_amplitude_analytics.h"
#include "core/analytics/core_firebase_analytics.h"
#include "domain/analytics/analytics_service.h"

// Sends every event to both product-analytics services.
class CombinedAnalyticsService : public AnalyticsService {
public:
    CombinedAnalyticsService(CoreFirebaseAnalytics& firebase, CoreAmplitudeAnalytics& amplitude)
        : firebase_(firebase), amplitude_(amplitude) {}

    // Parameters are optional; with none, the bare event name is sent.
    QCoro::Task<> logEvent(QString name, std::optional<ValueMap> parameters = std::nullopt) override;
    QCoro::Task<> flush() override;
    void setUpAdTriggeredProperty() override;

private:
    CoreFirebaseAnalytics& firebase_;
    CoreAmplitudeAnalytics& amplitude_;
};

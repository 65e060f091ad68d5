/*
 * Fans each event out to both services as detached tasks, so logEvent returns before either
 * delivery ends; flush awaits only Amplitude's flush.
 */
#include "infrastructure/analytics/combined_analytics_service.h"

#include "core/async/start_detached.h"

QCoro::Task<> CombinedAnalyticsService::logEvent(QString name, std::optional<ValueMap> parameters) {
    startDetached(firebase_.logEvent(name, parameters));
    startDetached(amplitude_.logEvent(std::move(name), std::move(parameters)));
    co_return;
}

QCoro::Task<> CombinedAnalyticsService::flush() {
    co_await amplitude_.flush();
}

void CombinedAnalyticsService::setUpAdTriggeredProperty() {
    startDetached(amplitude_.setUpAdTriggeredProperty());
}

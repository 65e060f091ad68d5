#include "core/analytics/core_firebase_analytics.h"

CoreFirebaseAnalytics& CoreFirebaseAnalytics::instance() {
    static CoreFirebaseAnalytics analytics;
    return analytics;
}

QCoro::Task<> CoreFirebaseAnalytics::init() {
    initialized_ = true;
    co_return;
}

QCoro::Task<> CoreFirebaseAnalytics::logEvent(QString name, std::optional<ValueMap> parameters) {
    if (initialized_)
        events_.append(AnalyticsEvent{std::move(name), std::move(parameters)});
    co_return;
}

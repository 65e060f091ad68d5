#include "core/analytics/core_amplitude_analytics.h"

CoreAmplitudeAnalytics& CoreAmplitudeAnalytics::instance() {
    static CoreAmplitudeAnalytics analytics;
    return analytics;
}

QCoro::Task<> CoreAmplitudeAnalytics::init() {
    initialized_ = true;
    for (AnalyticsEvent& event : queued_.takeAll())
        events_.append(std::move(event));
    co_return;
}

QCoro::Task<> CoreAmplitudeAnalytics::logEvent(QString name, std::optional<ValueMap> eventProperties) {
    AnalyticsEvent event{std::move(name), std::move(eventProperties)};
    if (initialized_)
        events_.append(std::move(event));
    else
        queued_.append(std::move(event));
    co_return;
}

QCoro::Task<> CoreAmplitudeAnalytics::flush() {
    ++flushCount_;
    co_return;
}

QCoro::Task<> CoreAmplitudeAnalytics::setUpAdTriggeredProperty() {
    userProperties_.insert(QStringLiteral("ads_triggered"), QStringLiteral("True"));
    co_return;
}

void CoreAmplitudeAnalytics::setUpDefaultAdTriggeredProperty() {
    userProperties_.insert(QStringLiteral("ads_triggered"), QStringLiteral("False"));
}

void CoreAmplitudeAnalytics::setUpTestABVariant(const QString& testId, const QString& variant) {
    if (!testId.isEmpty())
        userProperties_.insert(testId, variant);
}

void CoreAmplitudeAnalytics::setUpFirebaseInstallationTokenProperty(const QString& token) {
    userProperties_.insert(QStringLiteral("firebase_installation_token"), token);
}

#pragma once

#include "core/analytics/analytics_event.h"
#include "core/values/bounded_list.h"

#include <QCoro/QCoroTask>

// The Amplitude adapter. Events logged before init wait in a queue (the oldest dropped past
// its capacity) and are tracked by init; tracked events and user properties are kept on this
// machine, and nothing is sent.
class CoreAmplitudeAnalytics {
public:
    static constexpr qsizetype maxQueuedEvents = 100;
    static constexpr qsizetype maxEvents = 500;

    static CoreAmplitudeAnalytics& instance();

    CoreAmplitudeAnalytics() = default;

    QCoro::Task<> init();

    QCoro::Task<> logEvent(QString name, std::optional<ValueMap> eventProperties = std::nullopt);
    QCoro::Task<> flush();
    // Sets the user property "ads_triggered" to "True".
    QCoro::Task<> setUpAdTriggeredProperty();
    // Sets the user property "ads_triggered" to "False".
    void setUpDefaultAdTriggeredProperty();
    // Sets the remote A/B test's id as a user property whose value is the variant.
    void setUpTestABVariant(const QString& testId, const QString& variant);
    void setUserId(const QString& id) { userId_ = id; }
    void setUpFirebaseInstallationTokenProperty(const QString& token);
    const QString& userId() const { return userId_; }

    const QList<AnalyticsEvent>& queuedEvents() const { return queued_.entries(); }
    const QList<AnalyticsEvent>& events() const { return events_.entries(); }
    const ValueMap& userProperties() const { return userProperties_; }
    int flushCount() const { return flushCount_; }

private:
    bool initialized_ = false;
    BoundedList<AnalyticsEvent> queued_{maxQueuedEvents};
    BoundedList<AnalyticsEvent> events_{maxEvents};
    ValueMap userProperties_;
    int flushCount_ = 0;
    QString userId_;
};

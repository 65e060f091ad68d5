#pragma once

#include "core/analytics/analytics_event.h"
#include "core/values/bounded_list.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>

#include <memory>
#include <optional>

class AnalyticsOutbox;
class ErrorLogService;

// The Amplitude adapter. Events logged before the client is built wait in a queue (the oldest
// dropped past its capacity) and are tracked by init. Tracked events and user properties are kept
// on this machine and, when the endpoint and API key are configured ("amplitude_url",
// "amplitude_api_key"), sent to the service's HTTP API with the device, session and user ids and
// an insert id per event. An empty configuration builds a client that sends nothing; an endpoint
// the app may not talk to (not https) leaves the client unbuilt.
class CoreAmplitudeAnalytics {
public:
    static constexpr qsizetype maxQueuedEvents = 100;
    static constexpr qsizetype maxEvents = 500;
    static constexpr qsizetype batchSize = 100;

    static CoreAmplitudeAnalytics& instance();

    // Without an error log, the container's is taken when first needed.
    explicit CoreAmplitudeAnalytics(std::shared_ptr<ErrorLogService> errorLog);
    ~CoreAmplitudeAnalytics();

    // Builds the client and tracks the queued events. Never fails: a client that cannot be built
    // is logged.
    QCoro::Task<> init();
    bool isBuilt() const { return built_; }

    QCoro::Task<> logEvent(QString name, std::optional<ValueMap> eventProperties = std::nullopt);
    // Completes when what waits has been sent (or has to wait for a later try).
    QCoro::Task<> flush();
    void setUserId(const QString& id) { userId_ = id; }
    // None while the client is not built.
    std::optional<QString> deviceId() const;
    std::optional<qint64> sessionId() const;

    // Each user-property operation throws "Amplitude not initialized" while the client is not built.
    void guardClause() const;
    // Sets "ads_triggered" to "True".
    QCoro::Task<> setUpAdTriggeredProperty();
    // Sets "ads_triggered" to "False".
    void setUpDefaultAdTriggeredProperty();
    // Sets the remote A/B test's id as a property whose value is the variant; nothing when either is empty.
    void setUpTestABVariant(const QString& testId, const QString& variant);
    // Sets "firebase_iat".
    void setUpFirebaseInstallationTokenProperty(const QString& token);
    // Sets "notification_permission" to "true" or "false".
    void setUpNotificationUserProperty(bool granted);
    // Sets the four attribution properties from the conversion data under "payload".
    void setUpAttributionViaAppsflyer(const ValueMap& data);

    const QString& userId() const { return userId_; }
    const QList<AnalyticsEvent>& queuedEvents() const { return queued_.entries(); }
    const QList<AnalyticsEvent>& events() const { return events_.entries(); }
    const ValueMap& userProperties() const { return userProperties_; }
    int flushCount() const { return flushCount_; }

private:
    bool build();
    void track(AnalyticsEvent event);
    void setUserProperties(const ValueMap& properties);
    QJsonObject withIds(QJsonObject event) const;

    std::shared_ptr<ErrorLogService> errorLog_;
    bool built_ = false;
    BoundedList<AnalyticsEvent> queued_{maxQueuedEvents};
    BoundedList<AnalyticsEvent> events_{maxEvents};
    ValueMap userProperties_;
    int flushCount_ = 0;
    QString userId_;
    QString deviceId_;
    qint64 sessionId_ = 0;
    std::shared_ptr<AnalyticsOutbox> outbox_;
};

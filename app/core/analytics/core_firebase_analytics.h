#pragma once

#include "core/analytics/analytics_event.h"
#include "core/values/bounded_list.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>

#include <memory>
#include <optional>

class AnalyticsOutbox;
class CoreLocalStorage;
class ErrorLogService;

// The Firebase Analytics adapter. After init it keeps the most recent events on this machine and,
// when the measurement endpoint, id and secret are configured ("firebase_analytics_url",
// "firebase_measurement_id", "firebase_api_secret"), sends them over the service's measurement
// protocol with the client id, the user id, the user properties and the ad-personalisation
// consent. Before init it keeps and sends nothing.
class CoreFirebaseAnalytics {
public:
    static constexpr qsizetype maxEvents = 500;
    // The protocol takes at most this many events in one request.
    static constexpr qsizetype batchSize = 25;

    static CoreFirebaseAnalytics& instance();

    // Without an error log, the container's is taken when first needed.
    CoreFirebaseAnalytics(CoreLocalStorage& localStorage, std::shared_ptr<ErrorLogService> errorLog);
    ~CoreFirebaseAnalytics();

    // Starts sending when configured; on the first run logs "first_open_app" and stores the
    // "installation_date".
    QCoro::Task<> init();

    QCoro::Task<> logEvent(QString name, std::optional<ValueMap> parameters = std::nullopt);
    // Completes when what waits has been sent (or has to wait for a later try).
    QCoro::Task<> flush();
    void setUserId(const QString& id) { userId_ = id; }
    // The ad-personalisation consent sent with the events.
    void sendThirdPartySharing(bool granted) { adPersonalization_ = granted; }
    std::optional<bool> adPersonalizationSignals() const { return adPersonalization_; }

    const QList<AnalyticsEvent>& events() const { return events_.entries(); }
    const QString& userId() const { return userId_; }
    const ValueMap& userProperties() const { return userProperties_; }
    std::optional<bool> adPersonalization() const { return adPersonalization_; }

private:
    void startSending();
    QJsonObject requestBody(const QList<QJsonObject>& batch) const;

    CoreLocalStorage& localStorage_;
    std::shared_ptr<ErrorLogService> errorLog_;
    bool initialized_ = false;
    BoundedList<AnalyticsEvent> events_{maxEvents};
    QString userId_;
    QString clientId_;
    ValueMap userProperties_;
    std::optional<bool> adPersonalization_;
    std::shared_ptr<AnalyticsOutbox> outbox_;
};

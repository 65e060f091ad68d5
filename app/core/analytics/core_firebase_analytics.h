#pragma once

#include "core/analytics/analytics_event.h"
#include "core/values/bounded_list.h"

#include <QCoro/QCoroTask>

// The Firebase Analytics adapter. It keeps the most recent events on this machine and sends
// nothing; before init it keeps nothing either.
class CoreFirebaseAnalytics {
public:
    static constexpr qsizetype maxEvents = 500;

    static CoreFirebaseAnalytics& instance();

    CoreFirebaseAnalytics() = default;

    QCoro::Task<> init();

    QCoro::Task<> logEvent(QString name, std::optional<ValueMap> parameters = std::nullopt);

    void setUserId(const QString& id) { userId_ = id; }
    // The consent to ad-personalisation signals; kept on this machine.
    void sendThirdPartySharing(bool adPersonalizationSignals) { adPersonalizationSignals_ = adPersonalizationSignals; }
    std::optional<bool> adPersonalizationSignals() const { return adPersonalizationSignals_; }
    const QList<AnalyticsEvent>& events() const { return events_.entries(); }
    const QString& userId() const { return userId_; }

private:
    bool initialized_ = false;
    BoundedList<AnalyticsEvent> events_{maxEvents};
    QString userId_;
    std::optional<bool> adPersonalizationSignals_;
};

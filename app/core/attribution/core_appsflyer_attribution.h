#pragma once

#include "core/analytics/analytics_event.h"
#include "core/attribution/third_party_sharing.h"

#include "core/recording/recorded_calls.h"

#include <QCoro/QCoroTask>
#include <QList>

// The attribution adapter. It keeps the consents it is given on this machine and sends nothing.
class CoreAppsflyerAttribution {
public:
    static CoreAppsflyerAttribution& instance();

    CoreAppsflyerAttribution() = default;

    QCoro::Task<> init();
    void sendThirdPartySharing(const ThirdPartySharing& consent) { consents_.append(consent); }
    // An attribution event with its values; kept on this machine.
    void logEvent(const QString& name, const ValueMap& values) { events_.append(AnalyticsEvent{name, values}); }
    // The invite link of a shared app: the configured store page ("store_page_url"); empty when
    // none is configured.
    QCoro::Task<QString> shareApp();

    const QList<ThirdPartySharing>& consents() const { return consents_; }
    const QList<AnalyticsEvent>& events() const { return events_; }
    RecordedCalls& calls() { return calls_; }

private:
    QList<ThirdPartySharing> consents_;
    QList<AnalyticsEvent> events_;
    RecordedCalls calls_;
};

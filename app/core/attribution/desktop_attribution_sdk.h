#pragma once

#include "core/attribution/attribution_sdk.h"
#include "core/recording/recorded_calls.h"

#include <QObject>

// The attribution SDK of this machine: it records what it is asked and sends nothing. Once
// configured it lets the session start; it has no conversion data. Invite links are built on the
// first configured of "appsflyer_invite_base_url", "store_page_url" and "website_url", an https address.
class DesktopAttributionSdk : public AttributionSdk {
public:
    QCoro::Task<> setDebugLogging(bool enabled) override;
    QCoro::Task<> initialise(QString devKey, QString appId) override;
    QCoro::Task<> setInviteTemplateId(QString templateId) override;
    QCoro::Task<> setCustomerUserId(QString id) override;
    QCoro::Task<> setAdditionalData(ValueMap data) override;
    void onConversionData(ConversionListener) override {}
    void onSessionReady(SessionReadyListener listener) override;
    QCoro::Task<> start() override;
    QCoro::Task<> setConsentData(AppsflyerConsent consent) override;
    QCoro::Task<> logEvent(QString name, ValueMap values) override;
    QCoro::Task<std::optional<QString>> generateInviteLink(QString channel, QString campaign) override;

    RecordedCalls& calls() { return calls_; }

private:
    void signalSessionReady();

    RecordedCalls calls_;
    SessionReadyListener sessionReady_;
    bool configured_ = false;
    // Ends pending signals with the SDK.
    QObject context_;
};

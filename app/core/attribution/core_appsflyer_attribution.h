#pragma once

#include "core/attribution/appsflyer_consent.h"
#include "core/attribution/third_party_sharing.h"
#include "core/recording/recorded_calls.h"
#include "core/values/value.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

class AttributionSdk;
class Completer;
class CoreAmplitudeAnalytics;
class CoreLocalStorage;
class CoreRemoteConfig;
class ErrorLogService;

// The attribution adapter. It configures the attribution SDK, hands its conversion data to
// Amplitude and carries the European consent, which must be adopted before the SDK's session may
// start: consents are adopted one at a time, stored under "appsflyer_consent_data", and the
// session starts once, when the SDK is ready, a consent is adopted and none waits. Calls before
// the SDK is configured wait for it; only "rs_ad_revenue" reaches the SDK.
class CoreAppsflyerAttribution {
public:
    // Whether the user is in the European Economic Area; none when the answer is unknown.
    using RegionCheck = std::function<QCoro::Task<std::optional<bool>>()>;

    static CoreAppsflyerAttribution& instance();

    // Without an error log, the container's is used.
    CoreAppsflyerAttribution(std::shared_ptr<AttributionSdk> sdk, std::shared_ptr<ErrorLogService> errorLog,
                             CoreAmplitudeAnalytics& amplitude, CoreLocalStorage& localStorage,
                             CoreRemoteConfig& remoteConfig, RegionCheck isInEea);
    ~CoreAppsflyerAttribution();

    // Completes when the SDK is configured, early calls are replayed and every consent queued so
    // far is adopted.
    QCoro::Task<> init(QString installationId);
    // Answers true; the event reaches the SDK only when it is on the allow-list.
    QCoro::Task<bool> logEvent(QString name, std::optional<ValueMap> values = std::nullopt);
    void sendThirdPartySharing(const ThirdPartySharing& consent);
    // The invite link of the in-app share; fails when there is none.
    QCoro::Task<QString> shareApp();

    bool isInitialized() const { return initialized_; }
    bool isSessionStarted() const { return sessionStarted_; }
    bool isConsentAdopted() const { return consentAdopted_; }
    const std::optional<AppsflyerConsent>& pendingConsent() const { return pendingConsent_; }
    RecordedCalls& calls() { return calls_; }

private:
    QCoro::Task<std::optional<AppsflyerConsent>> startupConsent();
    void queueAdoption(AppsflyerConsent consent);
    QCoro::Task<> adoptAfter(std::shared_ptr<Completer> previous, std::shared_ptr<Completer> done,
                             AppsflyerConsent consent);
    QCoro::Task<> adopt(AppsflyerConsent consent);
    void tryStartSession();
    QCoro::Task<> startSession();
    QCoro::Task<> forward(QString name, ValueMap values);
    void logNonFatal(std::exception_ptr error);

    std::shared_ptr<AttributionSdk> sdk_;
    std::shared_ptr<ErrorLogService> errorLog_;
    CoreAmplitudeAnalytics& amplitude_;
    CoreLocalStorage& localStorage_;
    CoreRemoteConfig& remoteConfig_;
    RegionCheck isInEea_;
    bool initialized_ = false;
    QList<std::function<void()>> queuedActions_;
    bool consentAdopted_ = false;
    bool sessionReady_ = false;
    bool sessionStarted_ = false;
    bool startInProgress_ = false;
    std::optional<AppsflyerConsent> pendingConsent_;
    std::shared_ptr<Completer> consentChain_;
    int pendingAdoptions_ = 0;
    RecordedCalls calls_;
};

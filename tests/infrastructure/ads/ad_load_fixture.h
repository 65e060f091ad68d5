/*
 * Wires the ad-loading service to scripted ad-network and consent fakes, real preferences in a
 * temporary store, a fake clock and a real attribution stack over a scripted SDK, so tests can
 * read back every event it sends. Members are built in declaration order, so each is declared
 * after what it takes: storage after its folder, analytics and remote config after crash
 * reporting, attribution after all of them, and the load service last. The constructor then
 * installs the fake clock, turns every remote ad switch to "true" and initializes attribution
 * storage before attribution; the destructor uninstalls the clock.
 */
#pragma once

#include "core/analytics/core_amplitude_analytics.h"
#include "core/attribution/core_appsflyer_attribution.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/remote_config/core_remote_config.h"
#include "core/storage/core_local_storage.h"
#include "core/time/clock.h"
#include "fakes/fake_app_config.h"
#include "fakes/fake_clock.h"
#include "fakes/fixed_connectivity_checker.h"
#include "fakes/recording_analytics.h"
#include "fakes/recording_error_log.h"
#include "fakes/scripted_ad_network.h"
#include "fakes/scripted_attribution_sdk.h"
#include "fakes/scripted_consent_framework.h"
#include "infrastructure/ads/admob_load_service.h"
#include "infrastructure/ads/full_screen_ad_state_service_impl.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
#include "infrastructure/consent/admob_gdpr_permission_service.h"
#include "support/temp_folder.h"
#include "support/temp_preferences.h"
#include "support/wait_for.h"

#include <QTest>

#include <gtest/gtest.h>

namespace test {

// Completes with a present false without suspending; attribution gets it as its region lookup
// through the lambda below.
inline QCoro::Task<std::optional<bool>> outsideTheEea() {
    co_return false;
}

// The ad-loading service over the scripted network and consent framework, real preferences, every
// remote switch on and a fixed clock; ads start switched off.
class AdLoadFixture : public ::testing::Test {
protected:
    AdLoadFixture() {
        // Installed globally so code under test that reads Clock sees the fake, and tests can move
        // time with advance.
        Clock::install(clock);
        // Every switch starts on, so each test turns off only the one it is checking.
        for (const char* key : {"ad_banner_show", "ad_native_show", "ad_interstitial_show", "ad_app_open_show",
                                "ad_interstitial_scan_show", "ad_interstitial_create_show",
                                "ad_interstitial_personalize_qr_show", "ad_interstitial_scanned_history_show",
                                "ad_interstitial_created_history_show", "ad_interstitial_lottery_show"})
            config->values.insert(QString::fromLatin1(key), QStringLiteral("true"));
        // Storage is initialized first because attribution is given that storage.
        test::waitFor(attributionStorage.init());
        test::waitFor(attribution.init(QStringLiteral("installation-1")));
    }
    // The events that reached the attribution SDK, once there are at least `count`: they leave on
    // a later turn of the event loop.
    QList<std::pair<QString, ValueMap>> attributionEvents(qsizetype count = 1) {
        // A failed wait is recorded as a test failure but still returns whatever events arrived,
        // so callers that index the result check its size first.
        EXPECT_TRUE(test::waitUntil([&] { return attributionSdk->events.size() >= count; }));
        return attributionSdk->events;
    }
    // Removes the global clock so it never outlives this fixture's FakeClock.
    ~AdLoadFixture() override { Clock::install(nullptr); }

    // The stored ads_triggered flag is what turns ads on or off for later loads.
    void switchAdsOn() { test::waitFor(preferences.storage->write(QStringLiteral("ads_triggered"), Value(true))); }
    void switchAdsOff() { test::waitFor(preferences.storage->write(QStringLiteral("ads_triggered"), Value(false))); }
    void refuseConsent() { consent->adsAllowed = false; }

    // Blocks until the load finishes; a refused load yields nullptr.
    std::shared_ptr<Ad> load(AdType type, AdLoadRequest request = {}) {
        return test::waitFor(service->loadAd(type, std::move(request)));
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    TempPreferences preferences;
    std::shared_ptr<FakeAppConfig> config = std::make_shared<FakeAppConfig>();
    std::shared_ptr<ScriptedConsentFramework> consent = std::make_shared<ScriptedConsentFramework>();
    TempFolder attributionFolder;
    CoreLocalStorage attributionStorage{attributionFolder.filePath(QStringLiteral("attribution.json"))};
    CoreCrashlytics crashlytics;
    CoreAmplitudeAnalytics amplitude{std::make_shared<FirebaseCrashlyticsService>(crashlytics)};
    CoreRemoteConfig remoteConfig{crashlytics, attributionFolder.filePath(QStringLiteral("remote-config.json"))};
    std::shared_ptr<ScriptedAttributionSdk> attributionSdk = std::make_shared<ScriptedAttributionSdk>();
    CoreAppsflyerAttribution attribution{attributionSdk, std::make_shared<FirebaseCrashlyticsService>(crashlytics), amplitude, attributionStorage, remoteConfig,
                                         [] { return outsideTheEea(); }};
    std::shared_ptr<RecordingErrorLog> errorLog = std::make_shared<RecordingErrorLog>();
    // Starts connected; tests set connected to false to act offline.
    std::shared_ptr<FixedConnectivityChecker> connectivity = std::make_shared<FixedConnectivityChecker>(true);
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<FullScreenAdStateServiceImpl> fullScreenState =
        std::make_shared<FullScreenAdStateServiceImpl>(analytics);
    std::shared_ptr<ScriptedAdNetwork> network = std::make_shared<ScriptedAdNetwork>();
    // Consent reaches the service only through the GDPR permission wrapper around the scripted
    // framework.
    std::shared_ptr<AdmobLoadService> service = std::make_shared<AdmobLoadService>(AdmobLoadService::Collaborators{
        config, preferences.storage, std::make_shared<AdmobGdprPermissionService>(consent), attribution, errorLog,
        connectivity, fullScreenState, network});
};

}  // namespace test

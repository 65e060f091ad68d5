/*
 * Tests CoreAppsflyerAttribution over a scripted attribution SDK: how the start-up consent is
 * chosen, adopted, stored and reported, and when the session starts. The consent depends on the
 * remote-config flag "show_dma_dialog", the stored "user_accepted_dma", a stored
 * "appsflyer_consent_data", and a region check the fixture answers and counts. The fixture
 * initialises storage and amplitude in its constructor, while each test serves a remote config
 * with showDmaDialog before building an adapter. The adapter's init is what applies the consent to
 * the SDK, and sendThirdPartySharing can supply one before or after init.
 */
#include "core/analytics/core_amplitude_analytics.h"
#include "core/attribution/core_appsflyer_attribution.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/errors/app_exception.h"
#include "core/remote_config/core_remote_config.h"
#include "core/storage/core_local_storage.h"
#include "fakes/scripted_attribution_sdk.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
#include "support/captured_log.h"
#include "support/fake_http_server.h"
#include "support/file_size_limit.h"
#include "support/scoped_configuration.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

class CoreAppsflyerAttributionTest : public ::testing::Test {
protected:
    // Both are used by the adapter and must be ready before it is built.
    CoreAppsflyerAttributionTest() {
        test::waitFor(storage.init());
        test::waitFor(amplitude.init());
    }

    void showDmaDialog(bool on) {
        // Each call replaces the handler and initialises remoteConfig against it, so the flag is
        // in place before an adapter reads it.
        remoteServer.setHandler([on](const test::RecordedRequest&) {
            return test::FakeResponse::json(on ? R"({"entries": {"show_dma_dialog": "true"}})"
                                               : R"({"entries": {"show_dma_dialog": "false"}})");
        });
        configuration.set(QStringLiteral("remote_config_url"), remoteServer.url(QStringLiteral("/config")).toString());
        test::waitFor(remoteConfig.init());
    }
    void store(const QString& key, Value value) { test::waitFor(storage.write(key, std::move(value))); }
    // The EEA check answers as set; counts its calls.
    CoreAppsflyerAttribution::RegionCheck region(std::optional<bool> answer) {
        // The count lets tests prove whether the adapter asked for the region at all.
        return [this, answer]() -> QCoro::Task<std::optional<bool>> {
            ++regionChecks;
            co_return answer;
        };
    }
    std::unique_ptr<CoreAppsflyerAttribution> attribution(CoreAppsflyerAttribution::RegionCheck check) {
        return std::make_unique<CoreAppsflyerAttribution>(sdk, errorLog, amplitude, storage, remoteConfig,
                                                          std::move(check));
    }
    std::optional<AppsflyerConsent> storedConsent() const {
        const std::optional<Value> stored = storage.read(QStringLiteral("appsflyer_consent_data"));
        if (!stored)
            return std::nullopt;
        // A stored consent is JSON text, parsed back for comparison.
        return AppsflyerConsent::fromJson(stored->toText().toUtf8());
    }

    test::FakeHttpServer remoteServer;
    test::ScopedConfiguration configuration;
    test::TempFolder folder;
    CoreLocalStorage storage{folder.filePath(QStringLiteral("preferences.json"))};
    CoreCrashlytics crashlytics;
    // Declared after crashlytics, which it wraps, and before amplitude, which takes it, since
    // members are built in declaration order.
    std::shared_ptr<ErrorLogService> errorLog = std::make_shared<FirebaseCrashlyticsService>(crashlytics);
    CoreAmplitudeAnalytics amplitude{errorLog};
    CoreRemoteConfig remoteConfig{crashlytics, folder.filePath(QStringLiteral("remote-config.json"))};
    std::shared_ptr<test::ScriptedAttributionSdk> sdk = std::make_shared<test::ScriptedAttributionSdk>();
    int regionChecks = 0;
};

TEST_F(CoreAppsflyerAttributionTest, TheStartUpConsentFollowsTheDialogTheAcceptanceAndTheRegion) {
    struct Case {
        const char* name;
        bool dialog;
        std::optional<bool> accepted;
        std::optional<bool> inEea;
        std::optional<AppsflyerConsent> consent;
    };
    // Data usage and ads personalisation get the same answer, and the fourth field is always empty
    // in this table.
    const auto consent = [](bool gdpr, bool given) { return AppsflyerConsent{gdpr, given, given, std::nullopt}; };
    // The rows match gdpr = inEea, with an unknown region counting as inside, and given =
    // accepted, or !gdpr when nothing is stored. For example, dialog off, nothing stored and
    // outside gives gdpr false and given true. With the dialog on and nothing accepted, no consent
    // is sent at all.
    const Case cases[] = {
        {"dialog on, not accepted", true, std::nullopt, true, std::nullopt},
        {"dialog on, accepted, inside", true, true, true, consent(true, true)},
        {"dialog on, accepted, outside", true, true, false, consent(false, true)},
        {"dialog off, accepted, inside", false, true, true, consent(true, true)},
        {"dialog off, not accepted, inside", false, false, true, consent(true, false)},
        {"dialog off, not accepted, outside", false, std::nullopt, false, consent(false, true)},
        {"unknown region counts as inside", false, std::nullopt, std::nullopt, consent(true, false)},
        {"unknown region, accepted", false, true, std::nullopt, consent(true, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh storage for each case, since a stored consent from an earlier case would be reused
        // instead of the table.
        test::TempFolder caseFolder;
        CoreLocalStorage caseStorage(caseFolder.filePath(QStringLiteral("preferences.json")));
        test::waitFor(caseStorage.init());
        if (c.accepted)
            test::waitFor(caseStorage.write(QStringLiteral("user_accepted_dma"), *c.accepted));
        test::FakeHttpServer server;
        server.setHandler([&c](const test::RecordedRequest&) {
            // An empty entries object leaves the flag absent, which acts as the dialog being off.
            return test::FakeResponse::json(c.dialog ? R"({"entries": {"show_dma_dialog": "true"}})" : R"({"entries": {}})");
        });
        configuration.set(QStringLiteral("remote_config_url"), server.url(QStringLiteral("/config")).toString());
        CoreRemoteConfig caseRemote(crashlytics, folder.filePath(QStringLiteral("remote-config.json")));
        test::waitFor(caseRemote.init());
        auto caseSdk = std::make_shared<test::ScriptedAttributionSdk>();
        CoreAppsflyerAttribution adapter(caseSdk, errorLog, amplitude, caseStorage, caseRemote, region(c.inEea));
        test::waitFor(adapter.init(QStringLiteral("installation-1")));

        // Each sent consent is applied to the SDK exactly once and stored as JSON.
        if (c.consent) {
            ASSERT_EQ(caseSdk->consents.size(), 1);
            EXPECT_EQ(caseSdk->consents[0], *c.consent);
            ASSERT_TRUE(caseStorage.read(QStringLiteral("appsflyer_consent_data")));
            EXPECT_EQ(AppsflyerConsent::fromJson(
                          caseStorage.read(QStringLiteral("appsflyer_consent_data"))->toText().toUtf8()),
                      *c.consent);
        } else {
            EXPECT_TRUE(caseSdk->consents.isEmpty());
        }
    }
}

TEST_F(CoreAppsflyerAttributionTest, AFailingRegionCheckIsLoggedAndCountsAsInside) {
    showDmaDialog(false);
    // The unreachable co_return makes the lambda a coroutine, so the throw surfaces from the
    // awaited task rather than from the call.
    auto adapter = attribution([]() -> QCoro::Task<std::optional<bool>> {
        throw std::runtime_error("Failed to get userIsFromEEA");
        co_return std::nullopt;
    });
    test::waitFor(adapter->init(QStringLiteral("installation-1")));

    ASSERT_EQ(sdk->consents.size(), 1);
    // A failed check is treated as inside, with no acceptance stored, so nothing is given.
    EXPECT_EQ(sdk->consents[0], (AppsflyerConsent{true, false, false, std::nullopt}));
    // Waits because the report is filed asynchronously.
    EXPECT_TRUE(test::waitUntil([&] { return crashlytics.reports().size() == 1; }));
}

// A consent the disk has no room to keep is a state of the machine, not a fault: logged, not reported.
TEST_F(CoreAppsflyerAttributionTest, AConsentTheFullDiskCannotKeepIsLoggedAndNotReported) {
    showDmaDialog(false);
    auto adapter = attribution(region(false));
    const test::CapturedLog log;
    {
        const test::FileSizeLimit full(0);
        // Stops the test where the size limit could not be applied.
        ASSERT_TRUE(full.isActive());
        // Scoped so the limit is lifted before the checks below.
        test::waitFor(adapter->init(QStringLiteral("installation-1")));
    }
    // The consent is not adopted when it cannot be saved.
    EXPECT_FALSE(adapter->isConsentAdopted());
    // The log line appears asynchronously, so the test waits for it and prints the whole log on
    // failure.
    ASSERT_TRUE(test::waitUntil([&] {
        return !log.messages().filter(QStringLiteral("not reported (no room left on the disk): PreferenceSaveException")).isEmpty();
    })) << log.messages().join('\n').toStdString();
    EXPECT_TRUE(crashlytics.reports().isEmpty());
}

TEST_F(CoreAppsflyerAttributionTest, AStoredConsentIsReusedWithoutAskingTheRegion) {
    showDmaDialog(true);
    store(QStringLiteral("appsflyer_consent_data"), QStringLiteral(R"({"is_user_subject_to_gdpr": false,
        "has_consent_for_data_usage": true, "has_consent_for_ads_personalization": null})"));
    auto adapter = attribution(region(true));
    test::waitFor(adapter->init(QStringLiteral("installation-1")));

    // The stored consent is sent as it is, even with the dialog on and no acceptance, and the
    // region is never asked.
    EXPECT_EQ(regionChecks, 0);
    ASSERT_EQ(sdk->consents.size(), 1);
    // A null ads-personalisation value is read as an empty optional.
    EXPECT_EQ(sdk->consents[0], (AppsflyerConsent{false, true, std::nullopt, std::nullopt}));
}

TEST_F(CoreAppsflyerAttributionTest, AStoredConsentThatDoesNotParseIsLoggedAndTheTableDecides) {
    showDmaDialog(false);
    store(QStringLiteral("appsflyer_consent_data"), QStringLiteral(R"({"is_user_subject_to_gdpr": "yes"})"));
    auto adapter = attribution(region(false));
    test::waitFor(adapter->init(QStringLiteral("installation-1")));

    // A stored value that fails to parse is reported, and the region is then asked once.
    EXPECT_EQ(regionChecks, 1);
    // The table's answer for dialog off, outside and nothing stored replaces the unparseable value
    // in storage.
    EXPECT_EQ(storedConsent(), (AppsflyerConsent{false, true, true, std::nullopt}));
    EXPECT_TRUE(test::waitUntil([&] { return crashlytics.reports().size() == 1; }));
}

TEST_F(CoreAppsflyerAttributionTest, OnlyTheLastConsentBeforeConfigurationIsAdopted) {
    showDmaDialog(true);
    auto adapter = attribution(region(true));
    // Before init, each call replaces the previous consent, so only the second one is applied.
    adapter->sendThirdPartySharing(ThirdPartySharing{false, false, true});
    adapter->sendThirdPartySharing(ThirdPartySharing{true, true, true});
    test::waitFor(adapter->init(QStringLiteral("installation-1")));

    ASSERT_EQ(sdk->consents.size(), 1);
    EXPECT_EQ(sdk->consents[0], (AppsflyerConsent{true, true, true, std::nullopt}));
    // A consent given by the caller needs no region check.
    EXPECT_EQ(regionChecks, 0);
}

TEST_F(CoreAppsflyerAttributionTest, TheSessionWaitsForTheConsentScreenAndStartsOnceAfterReadyAndAdoption) {
    showDmaDialog(true);
    auto adapter = attribution(region(true));
    test::waitFor(adapter->init(QStringLiteral("installation-1")));
    // With the dialog on and nothing accepted, no consent exists yet, so the ready signal alone
    // does not start the session.
    sdk->sessionReady();
    QCoreApplication::processEvents();
    EXPECT_FALSE(sdk->calls.contains(QStringLiteral("start")));
    EXPECT_FALSE(adapter->isSessionStarted());

    adapter->sendThirdPartySharing(ThirdPartySharing{true, true, true});
    ASSERT_TRUE(test::waitUntil([&] { return adapter->isSessionStarted(); }));
    // A later consent is applied to the SDK, but a second ready signal does not start the session
    // again.
    adapter->sendThirdPartySharing(ThirdPartySharing{false, false, true});
    sdk->sessionReady();
    QCoreApplication::processEvents();
    EXPECT_EQ(sdk->calls.count(QStringLiteral("start")), 1);
    EXPECT_EQ(sdk->consents.size(), 2);
}

TEST_F(CoreAppsflyerAttributionTest, AFailedAdoptionOrStartKeepsTheSessionForALaterConsent) {
    showDmaDialog(false);
    // The scripted SDK rejects the consent, so nothing is adopted and the session stays unstarted
    // despite being ready.
    sdk->failConsent = true;
    auto adapter = attribution(region(false));
    test::waitFor(adapter->init(QStringLiteral("installation-1")));
    sdk->sessionReady();
    EXPECT_FALSE(adapter->isConsentAdopted());
    EXPECT_FALSE(adapter->isSessionStarted());

    sdk->failConsent = false;
    sdk->failStart = true;
    adapter->sendThirdPartySharing(ThirdPartySharing{true, true, false});
    // The two reports are the failed adoption at init and the failed start.
    ASSERT_TRUE(test::waitUntil([&] { return crashlytics.reports().size() == 2; }));
    EXPECT_FALSE(adapter->isSessionStarted());

    sdk->failStart = false;
    // The session is kept, so a further consent retries the start and succeeds.
    adapter->sendThirdPartySharing(ThirdPartySharing{true, true, false});
    ASSERT_TRUE(test::waitUntil([&] { return adapter->isSessionStarted(); }));
}

TEST_F(CoreAppsflyerAttributionTest, EarlyEventsWaitForConfigurationAndOnlyAdRevenueReachesTheSdk) {
    showDmaDialog(true);
    auto adapter = attribution(region(true));
    // Events logged before init still answer true but are held until init.
    EXPECT_TRUE(test::waitFor(adapter->logEvent(QStringLiteral("rs_ad_revenue"), ValueMap{{QStringLiteral("value"), 1.5}})));
    EXPECT_TRUE(test::waitFor(adapter->logEvent(QStringLiteral("scan_code"))));
    EXPECT_TRUE(sdk->calls.isEmpty());

    test::waitFor(adapter->init(QStringLiteral("installation-1")));
    EXPECT_TRUE(test::waitFor(adapter->logEvent(QStringLiteral("rs_ad_revenue"))));
    // The held ad-revenue event is replayed at init, which with the new one makes two; other event
    // names never reach the SDK.
    EXPECT_EQ(sdk->calls.count(QStringLiteral("event rs_ad_revenue")), 2);
    EXPECT_FALSE(sdk->calls.contains(QStringLiteral("event scan_code")));
    EXPECT_TRUE(sdk->calls.contains(QStringLiteral("user installation-1")));
    // The amplitude device id is passed to the SDK as additional data.
    EXPECT_EQ(sdk->additionalData.value(QStringLiteral("AmplitudeDeviceId")), Value(amplitude.deviceId()));
}

TEST_F(CoreAppsflyerAttributionTest, ConversionDataReachesAmplitudeAndTheInviteLinkFailsWithoutOne) {
    showDmaDialog(true);
    auto adapter = attribution(region(true));
    test::waitFor(adapter->init(QStringLiteral("installation-1")));
    sdk->conversion({{QStringLiteral("af_status"), QStringLiteral("Non-organic")},
                     {QStringLiteral("media_source"), QStringLiteral("tiktok")}});
    // Conversion data is forwarded to amplitude as user properties.
    EXPECT_EQ(amplitude.userProperties().value(QStringLiteral("media_source")), Value(QStringLiteral("tiktok")));

    // Without an invite link from the SDK, shareApp fails with AppException.
    EXPECT_THROW(test::waitFor(adapter->shareApp()), AppException);
    sdk->inviteLink = QStringLiteral("https://invite.example.test/abc");
    EXPECT_EQ(test::waitFor(adapter->shareApp()), QStringLiteral("https://invite.example.test/abc"));
}

}  // namespace

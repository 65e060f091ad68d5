/*
 * Tests DmaScreenService, which decides whether the DMA screen is due and sends consent to the
 * attribution and analytics adapters. It reads the show_dma_dialog switch from config and the
 * stored user_accepted_dma flag. When neither of them settles the question, it asks a handler on
 * the eea_region_bridge channel whether the device is inside the region. Inside the region or when
 * the region is unknown, the screen is due and refused consent is sent. Outside the region,
 * acceptance is stored and consent is sent without a screen. sendDmaAcceptance stores the user's
 * answer and sends consent.
 */
#include "core/analytics/core_firebase_analytics.h"
#include "core/attribution/core_appsflyer_attribution.h"
#include "fakes/local_startup_adapters.h"
#include "support/temp_folder.h"
#include "fakes/fake_app_config.h"
#include "fakes/scripted_method_call_handler.h"
#include "infrastructure/analytics/core_attribution_service.h"
#include "infrastructure/consent/dma_screen_service.h"
#include "support/temp_preferences.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

// The consent the attribution service keeps until its session may start.
AppsflyerConsent consentOf(const ThirdPartySharing& sharing) {
    // Copies the three sharing flags by name into the attribution consent and leaves its last
    // field empty, so it can be compared with pendingConsent().
    return {sharing.subjectToGdpr, sharing.dataUsageConsent, sharing.adsPersonalizationConsent, std::nullopt};
}

class DmaScreenServiceTest : public ::testing::Test {
protected:
    DmaScreenServiceTest() {
        // Every test starts with the switch on and the region answering true; tests change these
        // before they ask.
        config->values.insert(QStringLiteral("show_dma_dialog"), QStringLiteral("true"));
        region->answer = QVariant(true);
    }

    bool due() { return test::waitFor(service.shouldShowDmaScreen()); }
    std::optional<bool> accepted() const { return preferences.storage->readBool(QStringLiteral("user_accepted_dma")); }

    test::TempPreferences preferences;
    std::shared_ptr<test::FakeAppConfig> config = std::make_shared<test::FakeAppConfig>();
    std::shared_ptr<test::ScriptedMethodCallHandler> region = std::make_shared<test::ScriptedMethodCallHandler>();
    // The scripted handler stays installed on the channel for the fixture's lifetime, so the
    // service's region question reaches it.
    test::ScopedChannelHandler installed{QStringLiteral("eea_region_bridge"), region};
    test::TempFolder adaptersFolder;
    test::LocalStartupAdapters adapters{adaptersFolder.filePath(QStringLiteral("preferences.json"))};
    CoreAppsflyerAttribution& appsflyer = adapters.appsflyer;
    CoreFirebaseAnalytics& firebase = adapters.firebaseAnalytics;
    DmaScreenService service{config, preferences.storage, std::make_shared<CoreAttributionService>(appsflyer),
                             firebase};
};

TEST_F(DmaScreenServiceTest, WithTheSwitchOffOrAnAcceptanceStoredNothingIsAskedOrSent) {
    config->values.insert(QStringLiteral("show_dma_dialog"), QStringLiteral("false"));
    // In neither case is the region asked or consent sent: the switch being off or a stored
    // acceptance answers on its own.
    EXPECT_FALSE(due());
    config->values.insert(QStringLiteral("show_dma_dialog"), QStringLiteral("true"));
    test::waitFor(preferences.storage->write(QStringLiteral("user_accepted_dma"), Value(true)));
    EXPECT_FALSE(due());
    EXPECT_TRUE(region->methods.isEmpty());
    EXPECT_TRUE(!appsflyer.pendingConsent().has_value());
    EXPECT_EQ(firebase.adPersonalizationSignals(), std::nullopt);
}

TEST_F(DmaScreenServiceTest, InsideTheRegionTheScreenIsDueWithNoConsentUntilContinueAccepts) {
    EXPECT_TRUE(due());
    // Asking twice keeps the screen due, because nothing is stored until the user answers.
    EXPECT_TRUE(due());
    // While the screen is due, the attribution adapter holds the refused consent and Firebase has
    // ad personalization signals switched off.
    const ThirdPartySharing refused{false, false, true};
    EXPECT_EQ(appsflyer.pendingConsent(), consentOf(refused));
    EXPECT_EQ(firebase.adPersonalizationSignals(), false);
    EXPECT_EQ(accepted(), std::nullopt);

    service.sendDmaAcceptance(true, true);
    EXPECT_EQ(appsflyer.pendingConsent(), consentOf(ThirdPartySharing{true, true, true}));
    EXPECT_EQ(firebase.adPersonalizationSignals(), true);
    EXPECT_EQ(accepted(), true);
    EXPECT_FALSE(due());
    // There were two region questions, one for each check before acceptance; the check after
    // acceptance is answered by the stored flag.
    EXPECT_EQ(region->methods.size(), 2);
}

TEST_F(DmaScreenServiceTest, OutsideTheRegionTheFirstCheckAcceptsSilentlyAndLaterChecksSendNothing) {
    region->answer = QVariant(false);
    EXPECT_FALSE(due());
    // The first check stores acceptance and sends consent without the screen being shown.
    EXPECT_EQ(appsflyer.pendingConsent(), consentOf(ThirdPartySharing{true, true, false}));
    EXPECT_EQ(firebase.adPersonalizationSignals(), true);
    EXPECT_EQ(accepted(), true);

    EXPECT_FALSE(due());
    EXPECT_TRUE(appsflyer.pendingConsent().has_value());
    // There is one region question over two checks, because the second check is answered by the
    // stored acceptance.
    EXPECT_EQ(region->methods.size(), 1);
}

TEST_F(DmaScreenServiceTest, AnUnknownRegionIsTreatedAsInsideAndNobodyIsRecordedAsAccepted) {
    struct Case {
        const char* name;
        QVariant answer;
        QString failure;
    };
    // An absent answer and a failed call both leave the region unknown.
    const Case cases[] = {{"absent", QVariant(), {}}, {"failed", QVariant(false), QStringLiteral("no network")}};
    for (const Case& example : cases) {
        region->answer = example.answer;
        region->failure = example.failure;
        EXPECT_TRUE(due()) << example.name;
        EXPECT_EQ(appsflyer.pendingConsent(), consentOf(ThirdPartySharing{false, false, true})) << example.name;
        EXPECT_EQ(firebase.adPersonalizationSignals(), false) << example.name;
        EXPECT_EQ(accepted(), std::nullopt) << example.name;
    }
}

}  // namespace

/*
 * Tests NativeOptInSessionService, which requests tracking authorization once and then keeps the
 * result. showNativeModal requests authorization and stores the status index under OPT_IN_RESPONSE
 * and the clock time under OPT_IN_LAST_MODAL_SHOW_DATE. It also logs an enable_tracking event with
 * the status name and calls the mediation channel with whether tracking is authorized. After that,
 * shouldShowNativeModal answers false. CoreAdMob reports the current status to the same channel
 * when it starts, without requesting authorization.
 */
#include "core/ads/core_ad_mob.h"
#include "core/ads/no_fill_ad_network.h"
#include "core/time/clock.h"
#include "fakes/fake_clock.h"
#include "fakes/recording_analytics.h"
#include "fakes/scripted_method_call_handler.h"
#include "fakes/scripted_tracking_authorization.h"
#include "infrastructure/consent/native_opt_in_session_service.h"
#include "platform/tracking/desktop_tracking_authorization.h"
#include "support/temp_preferences.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

using Status = TrackingAuthorization::Status;

class NativeOptInSessionServiceTest : public ::testing::Test {
protected:
    // The fake clock is installed globally for the fixture's lifetime, so stored show dates can be
    // compared with clock->now(); the destructor uninstalls it by installing nullptr.
    NativeOptInSessionServiceTest() { Clock::install(clock); }
    ~NativeOptInSessionServiceTest() override { Clock::install(nullptr); }

    NativeOptInSessionService serviceWith(std::shared_ptr<TrackingAuthorization> tracking) {
        return NativeOptInSessionService(analytics, preferences.storage, std::move(tracking), adMob);
    }

    std::shared_ptr<test::FakeClock> clock = std::make_shared<test::FakeClock>();
    test::TempPreferences preferences;
    std::shared_ptr<test::RecordingAnalytics> analytics = std::make_shared<test::RecordingAnalytics>();
    std::shared_ptr<test::ScriptedMethodCallHandler> mediation = std::make_shared<test::ScriptedMethodCallHandler>();
    // The scripted handler on this channel records each setAdvertiserTrackingEnabled call in
    // methods and its argument in argumentsSeen.
    test::ScopedChannelHandler installed{QStringLiteral("tivora/meta_audience_network"), mediation};
    // This shared adMob is built with the desktop authorization, whose status is not determined,
    // so starting it reports false.
    CoreAdMob adMob{std::make_shared<NoFillAdNetwork>(), std::make_shared<DesktopTrackingAuthorization>()};
};

TEST_F(NativeOptInSessionServiceTest, OnTheDesktopTheFirstStartStoresNotDeterminedAndTheSecondAsksNothing) {
    NativeOptInSessionService service = serviceWith(std::make_shared<DesktopTrackingAuthorization>());
    ASSERT_TRUE(test::waitFor(service.shouldShowNativeModal()));
    test::waitFor(service.showNativeModal());

    // Index 0 is stored for notDetermined, which is the desktop's answer.
    EXPECT_EQ(preferences.storage->readInt(QStringLiteral("OPT_IN_RESPONSE")), 0);
    EXPECT_EQ(preferences.storage->readInt(QStringLiteral("OPT_IN_LAST_MODAL_SHOW_DATE")),
              clock->now().millisecondsSinceEpoch());
    ASSERT_EQ(analytics->events.size(), 1);
    EXPECT_EQ(analytics->events[0].name, QStringLiteral("enable_tracking"));
    EXPECT_EQ(analytics->events[0].parameters,
              (ValueMap{{QStringLiteral("tracking_status"), QStringLiteral("notDetermined")}}));
    // Not determined is not authorized, so false goes to the mediation adapter.
    EXPECT_EQ(mediation->argumentsSeen, QVariantList{QVariant(false)});

    // Once any answer is stored the service no longer asks, even when the answer was "not
    // determined".
    EXPECT_FALSE(test::waitFor(service.shouldShowNativeModal()));
}

TEST_F(NativeOptInSessionServiceTest, EachAnswerIsStoredByIndexLoggedByNameAndSentToTheMediationAdapter) {
    struct Case {
        Status status;
        int stored;
        const char* logged;
        bool sent;
    };
    // The stored index follows notDetermined 0, restricted 1, denied 2 and authorized 3; only
    // authorized sends true.
    const Case cases[] = {{Status::denied, 2, "denied", false},
                          {Status::authorized, 3, "authorized", true},
                          {Status::restricted, 1, "restricted", false},
                          {Status::notDetermined, 0, "notDetermined", false}};
    for (const Case& example : cases) {
        analytics->events.clear();
        mediation->argumentsSeen.clear();
        // Each case gets a fresh script and service, while the preferences are shared, so each
        // case overwrites the answer stored by the one before.
        auto tracking = std::make_shared<test::ScriptedTrackingAuthorization>();
        tracking->status = example.status;
        NativeOptInSessionService service = serviceWith(tracking);

        test::waitFor(service.showNativeModal());

        // A single showNativeModal requests authorization exactly once.
        EXPECT_EQ(tracking->requests, 1) << example.logged;
        EXPECT_EQ(preferences.storage->readInt(QStringLiteral("OPT_IN_RESPONSE")), example.stored) << example.logged;
        ASSERT_EQ(analytics->events.size(), 1) << example.logged;
        EXPECT_EQ(analytics->events[0].parameters->value(QStringLiteral("tracking_status")),
                  Value(QString::fromLatin1(example.logged)));
        EXPECT_EQ(mediation->argumentsSeen, QVariantList{QVariant(example.sent)}) << example.logged;
        EXPECT_FALSE(test::waitFor(service.shouldShowNativeModal())) << example.logged;
    }
}

TEST_F(NativeOptInSessionServiceTest, TheAdsAdapterTellsTheMediationAdapterTheCurrentStatusBeforeStarting) {
    auto tracking = std::make_shared<test::ScriptedTrackingAuthorization>();
    tracking->status = Status::authorized;
    CoreAdMob authorized{std::make_shared<NoFillAdNetwork>(), tracking};
    test::waitFor(authorized.init());
    // authorized starts first and sends true, then the shared adMob sends false, in that order.
    test::waitFor(adMob.init());
    EXPECT_EQ(mediation->methods, QStringList(2, QStringLiteral("setAdvertiserTrackingEnabled")));
    EXPECT_EQ(mediation->argumentsSeen, (QVariantList{QVariant(true), QVariant(false)}));
    // Starting reads the status without requesting authorization, so no prompt is made.
    EXPECT_EQ(tracking->requests, 0);
}

}  // namespace

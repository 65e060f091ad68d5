/*
 * Tests the app-open ad logic, which decides on each return to the app whether to show a preloaded
 * app-open ad and logs an app_open_ad_not_shown event with a reason when it does not. It runs over
 * the fixture's real load service and a real trigger service. The remote minimums are 30 seconds
 * away and 300 seconds between full-screen ads, with ads switched on. Nothing happens until
 * loadOpenAd has prepared an ad once. A separate test checks that the full-screen state clears the
 * ad on screen even when recording fails.
 */
#include "infrastructure/ads/ad_load_fixture.h"
#include "infrastructure/ads/ad_trigger_service_impl.h"
#include "infrastructure/ads/app_open_ad_functionalities_impl.h"

#include <stdexcept>

namespace {

using Outcome = test::ScriptedFullScreenAd::ShowOutcome;

class AppOpenAdFunctionalitiesImplTest : public test::AdLoadFixture {
protected:
    AppOpenAdFunctionalitiesImplTest() {
        config->values.insert(QStringLiteral("ad_app_open_min_time_away"), QStringLiteral("30"));
        config->values.insert(QStringLiteral("ad_app_open_min_time_between_ads"), QStringLiteral("300"));
        switchAdsOn();
    }

    // The app was left `away` ago and comes back now.
    void returnAfter(std::chrono::seconds away, bool adWasShowing = false) {
        // The leave time is now minus away, in milliseconds: 30 seconds away gives now minus
        // 30,000 ms.
        test::waitFor(appOpen.handleAppResume(clock->now().addMilliseconds(-away.count() * 1000), adWasShowing));
    }
    // Collects the reason parameter of each not-shown event, in logging order.
    QStringList reasons() const {
        QStringList logged;
        for (const auto& event : analytics->events)
            if (event.name == QLatin1String("app_open_ad_not_shown"))
                logged.append(event.parameters->value(QStringLiteral("reason")).toText());
        return logged;
    }
    // Sums show calls over every full-screen ad the network made, so the total holds as new ads
    // are created for each case.
    int shows() const {
        int count = 0;
        for (const auto& ad : network->fullScreenAds)
            count += ad->shows;
        return count;
    }
    bool logged(const QString& name) const {
        return std::any_of(analytics->events.begin(), analytics->events.end(),
                           [&](const auto& event) { return event.name == name; });
    }

    std::shared_ptr<AdTriggerServiceImpl> triggers = std::make_shared<AdTriggerServiceImpl>(
        AdTriggerServiceImpl::Collaborators{preferences.storage, config, analytics,
                                            std::make_shared<AdmobGdprPermissionService>(consent), service});
    AppOpenAdFunctionalitiesImpl appOpen{AppOpenAdFunctionalitiesImpl::Collaborators{
        config, connectivity, triggers, service, fullScreenState, analytics, errorLog, preferences.storage}};
};

// The preloader holds an ad, but loadOpenAd was never called, so the return neither logs nor
// starts a preloader.
TEST_F(AppOpenAdFunctionalitiesImplTest, ReturningBeforeTheFirstPreparationDoesNothing) {
    network->fillPreloader(AdType::appOpen, 1);
    returnAfter(std::chrono::seconds(600));
    EXPECT_TRUE(analytics->events.isEmpty());
    EXPECT_TRUE(network->preloaderCalls.isEmpty());
}

TEST_F(AppOpenAdFunctionalitiesImplTest, AfterThirtySecondsAwayWithAReadyAdItIsShown) {
    network->fillPreloader(AdType::appOpen, 1, Outcome::impressionOnly);
    ASSERT_TRUE(test::waitFor(appOpen.loadOpenAd()));
    // Exactly 30 seconds meets the 30-second minimum.
    returnAfter(std::chrono::seconds(30));
    const auto ad = network->fullScreenAds.first();
    EXPECT_EQ(ad->shows, 1);
    EXPECT_TRUE(logged(QStringLiteral("app_open_ad_shown")));
    EXPECT_EQ(fullScreenState->showingAd(), AdType::appOpen);
    EXPECT_TRUE(reasons().isEmpty());

    ad->dismiss();
    EXPECT_EQ(fullScreenState->showingAd(), std::nullopt);
    EXPECT_TRUE(ad->isDisposed());
}

TEST_F(AppOpenAdFunctionalitiesImplTest, EachReasonForNotShowingIsLogged) {
    struct Case {
        const char* reason;
        std::function<void()> arrange;
        std::chrono::seconds away;
        bool adWasShowing;
    };
    // Each case keeps every condition met but one: 29 s is under 30; a last ad 200,000 ms ago is
    // 200 s, under 300; another ad is on screen; the device is offline; or the remote switch is
    // off.
    const Case cases[] = {
        {"short_time_away", [] {}, std::chrono::seconds(29), false},
        {"too_soon_since_last_ad",
         [this] {
             test::waitFor(preferences.storage->write(QStringLiteral("last_fullscreen_ad_shown_at"),
                                                      Value(clock->now().millisecondsSinceEpoch() - 200'000)));
         },
         std::chrono::seconds(60), false},
        {"other_ad_showing", [] {}, std::chrono::seconds(60), true},
        {"not_eligible", [this] { connectivity->connected = false; }, std::chrono::seconds(60), false},
        {"flag_off", [this] { config->values.insert(QStringLiteral("ad_app_open_show"), QStringLiteral("false")); },
         std::chrono::seconds(60), false},
    };
    for (const Case& example : cases) {
        network->fillPreloader(AdType::appOpen, 1);
        ASSERT_TRUE(test::waitFor(appOpen.loadOpenAd())) << example.reason;
        // Cleared after loading so only the return's events are compared.
        analytics->events.clear();
        example.arrange();
        returnAfter(example.away, example.adWasShowing);
        EXPECT_EQ(reasons(), QStringList{QString::fromLatin1(example.reason)}) << example.reason;
        EXPECT_EQ(network->fullScreenAds.last()->shows, 0) << example.reason;
        // Reset after each case so the next one starts with all conditions met.
        connectivity->connected = true;
        config->values.insert(QStringLiteral("ad_app_open_show"), QStringLiteral("true"));
        test::waitFor(preferences.storage->write(QStringLiteral("last_fullscreen_ad_shown_at"), Value(0)));
    }
}

// Remote values of any size: the largest minimum is never reached, the smallest counts as none.
TEST_F(AppOpenAdFunctionalitiesImplTest, ExtremeRemoteMinimumTimesHoldWithoutOverflow) {
    const QString largest = QString::number(std::numeric_limits<qint64>::max());
    const QString smallest = QString::number(std::numeric_limits<qint64>::min());
    const struct {
        QString minTimeAway;
        QString minTimeBetween;
        QStringList reasons;
        int shows;
    } cases[] = {
        {largest, QStringLiteral("300"), {QStringLiteral("short_time_away")}, 0},
        {QStringLiteral("30"), largest, {QStringLiteral("too_soon_since_last_ad")}, 0},
        {largest, largest, {QStringLiteral("short_time_away")}, 0},
        {smallest, smallest, {}, 1},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE((example.minTimeAway + " " + example.minTimeBetween).toStdString());
        config->values.insert(QStringLiteral("ad_app_open_min_time_away"), example.minTimeAway);
        config->values.insert(QStringLiteral("ad_app_open_min_time_between_ads"), example.minTimeBetween);
        // The last ad was an hour ago, well past 300 s but not past the largest minimum.
        test::waitFor(preferences.storage->write(QStringLiteral("last_fullscreen_ad_shown_at"),
                                                 Value(clock->now().millisecondsSinceEpoch() - 3'600'000)));
        network->fillPreloader(AdType::appOpen, 1, Outcome::impressionThenDismissal);
        ASSERT_TRUE(test::waitFor(appOpen.loadOpenAd()));
        analytics->events.clear();
        const int showsBefore = shows();

        returnAfter(std::chrono::hours(24));

        // With both minimums at the largest value the reason is short_time_away, so time away is
        // checked first. The smallest value acts as no minimum, and the ad shows once after 24
        // hours away.
        EXPECT_EQ(reasons(), example.reasons);
        EXPECT_EQ(shows() - showsBefore, example.shows);
    }
}

TEST_F(AppOpenAdFunctionalitiesImplTest, WithNoPreloadedAdTheReturnLogsItAndALaterReturnShowsTheNextAd) {
    // Nothing is preloaded, so loadOpenAd reports false.
    ASSERT_FALSE(test::waitFor(appOpen.loadOpenAd()));
    returnAfter(std::chrono::seconds(60));
    EXPECT_EQ(reasons(), QStringList{QStringLiteral("no_ad_loaded")});
    network->fillPreloader(AdType::appOpen, 1);
    // The later return finds the newly preloaded ad without another loadOpenAd and shows it. The
    // reason list still holds only the earlier entry because events were not cleared.
    returnAfter(std::chrono::seconds(60));
    EXPECT_EQ(network->fullScreenAds.first()->shows, 1);
    EXPECT_EQ(reasons(), QStringList{QStringLiteral("no_ad_loaded")});
}

TEST_F(AppOpenAdFunctionalitiesImplTest, LeavingDuringAnInterstitialIsRecordedAndTheReturnShowsNoAppOpenAd) {
    network->fillPreloader(AdType::appOpen, 1);
    ASSERT_TRUE(test::waitFor(appOpen.loadOpenAd()));
    fullScreenState->setShowingAd(AdType::interstitial);
    // Running the state with an interstitial on screen records it as abandoned and clears the
    // state.
    test::waitFor(fullScreenState->execute());
    EXPECT_TRUE(logged(QStringLiteral("interstitial_ad_abandoned")));
    EXPECT_EQ(fullScreenState->showingAd(), std::nullopt);
    returnAfter(std::chrono::seconds(60), true);
    EXPECT_EQ(reasons(), QStringList{QStringLiteral("other_ad_showing")});
}

TEST_F(AppOpenAdFunctionalitiesImplTest, AnAppOpenAdThatFailsToShowIsLoggedAndClearsTheAdOnScreen) {
    network->fillPreloader(AdType::appOpen, 1, Outcome::failure);
    ASSERT_TRUE(test::waitFor(appOpen.loadOpenAd()));
    returnAfter(std::chrono::seconds(60));
    // The failed_to_show reason arrives after the return has been handled, so the test polls for
    // it.
    ASSERT_TRUE(test::waitUntil([&] { return reasons() == QStringList{QStringLiteral("failed_to_show")}; }));
    EXPECT_EQ(fullScreenState->showingAd(), std::nullopt);
    EXPECT_TRUE(network->fullScreenAds.first()->isDisposed());
}

class FailingAnalytics : public test::RecordingAnalytics {
public:
    // Makes recording fail inside execute.
    QCoro::Task<> flush() override { throw std::runtime_error("flush failed"); }
};

TEST(FullScreenAdStateServiceImplTest, AFailedRecordStillClearsTheAdOnScreen) {
    FullScreenAdStateServiceImpl state(std::make_shared<FailingAnalytics>());
    state.setShowingAd(AdType::appOpen);
    // execute passes the flush error on, yet the ad on screen is cleared anyway.
    EXPECT_THROW(test::waitFor(state.execute()), std::runtime_error);
    EXPECT_EQ(state.showingAd(), std::nullopt);
}

}  // namespace

/*
 * Tests showInterstitialThen and showInterstitialWithoutWaiting against the ad fixture with ads
 * switched on. Each call gets a continuation that counts its runs. The checks cover that count,
 * how often the scripted full-screen ad was shown, whether it was disposed, and the loading
 * overlay's count.
 */
#include "core/ads/no_fill_ad_network.h"
#include "infrastructure/ads/ad_load_fixture.h"
#include "ui/ads/interstitial_then.h"
#include "ui/widgets/common_loading_overlay.h"

#include <QObject>

namespace {

using Outcome = test::ScriptedFullScreenAd::ShowOutcome;

class InterstitialThenTest : public test::AdLoadFixture {
protected:
    InterstitialThenTest() { switchAdsOn(); }

    int runs = 0;
    // Shared by every call in a test, so `runs` is set back to 0 before each call that is counted.
    std::function<void()> next = [this] { ++runs; };
};

TEST_F(InterstitialThenTest, WithTheNoFillNetworkEveryPlacementYieldsNothingAndGoesOnOnce) {
    // A second load service over the fixture's collaborators but with the no-fill network, so
    // every request comes back empty while the fixture's scripted network is untouched.
    auto noFill = std::make_shared<AdmobLoadService>(AdmobLoadService::Collaborators{
        config, preferences.storage, std::make_shared<AdmobGdprPermissionService>(consent), attribution, errorLog,
        connectivity, fullScreenState, std::make_shared<NoFillAdNetwork>()});
    for (const InterstitialAdSource source :
         {InterstitialAdSource::scanned, InterstitialAdSource::scanned_batch, InterstitialAdSource::created,
          InterstitialAdSource::personalize_qr, InterstitialAdSource::scanned_history,
          InterstitialAdSource::created_history}) {
        runs = 0;
        // Even with nothing to show, the continuation must run exactly once and the overlay must
        // be gone, for each of the six sources.
        test::waitFor(showInterstitialThen(noFill, source, next));
        EXPECT_EQ(runs, 1) << toString(source).toStdString();
        EXPECT_EQ(CommonLoadingOverlay::instance().count(), 0);
    }
    for (const AdType type : {AdType::banner, AdType::native, AdType::appOpen})
        EXPECT_EQ(test::waitFor(noFill->loadAd(type, {})), nullptr) << toString(type).toStdString();
    EXPECT_EQ(test::waitFor(noFill->obtainBannerAd(390)), nullptr);
}

TEST_F(InterstitialThenTest, TheContinuationRunsOnceWhenTheAdClosesOrFailsToShow) {
    for (const Outcome outcome : {Outcome::impressionThenDismissal, Outcome::failure}) {
        runs = 0;
        // One preloaded interstitial per round with the outcome it plays. Whether it is dismissed
        // after its impression or fails to show, there must be one show, one run and a disposed
        // ad.
        network->fillPreloader(AdType::interstitial, 1, outcome);
        test::waitFor(showInterstitialThen(service, InterstitialAdSource::created, next));
        EXPECT_EQ(network->fullScreenAds.last()->shows, 1);
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(network->fullScreenAds.last()->isDisposed());
    }
}

TEST_F(InterstitialThenTest, AnAdStillOnScreenHoldsTheContinuationUntilItClosesAndAGoneScreenGetsNone) {
    network->fillPreloader(AdType::interstitial, 2, Outcome::impressionOnly);
    // The ad reports an impression but is never dismissed, so the call returns with the
    // continuation still pending.
    test::waitFor(showInterstitialThen(service, InterstitialAdSource::created, next));
    EXPECT_EQ(runs, 0);
    const std::weak_ptr<test::ScriptedFullScreenAd> shown = network->fullScreenAds.first();
    // Dropping the network's own reference leaves only the one held while the ad is shown; the
    // weak pointer checks that it still exists.
    network->fullScreenAds.removeFirst();
    ASSERT_FALSE(shown.expired()) << "the ad is kept while it is on screen";
    shown.lock()->dismiss();
    EXPECT_EQ(runs, 1);

    auto screen = std::make_unique<QObject>();
    // With `screen` passed as the last argument, destroying it before the dismissal means the
    // continuation never runs, so `runs` stays 1.
    test::waitFor(showInterstitialThen(service, InterstitialAdSource::created, next, std::nullopt, screen.get()));
    screen.reset();
    network->fullScreenAds.last()->dismiss();
    EXPECT_EQ(runs, 1);
}

TEST_F(InterstitialThenTest, TheLotteryVariantShowsTheAdWithoutTheOverlay) {
    network->fillPreloader(AdType::interstitial, 1, Outcome::impressionOnly);
    // Starts the show without awaiting it, so the test polls until the ad was shown once.
    showInterstitialWithoutWaiting(service, InterstitialAdSource::checked_lottery);
    ASSERT_TRUE(test::waitUntil([&] { return network->fullScreenAds.first()->shows == 1; }));
    EXPECT_EQ(CommonLoadingOverlay::instance().count(), 0);
}

}  // namespace

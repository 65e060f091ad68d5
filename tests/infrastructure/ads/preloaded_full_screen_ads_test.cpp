/*
 * Tests that PreloadedFullScreenAds, wired to a scripted ad network through
 * NetworkPreloaderOperations, runs start and stop of one ad type one at a time and offers ads only
 * for a kind that has been started. The network can hold its preloader operations. Several calls
 * can then be issued before any of them ends, and finish() lets them go.
 */
#include "fakes/scripted_ad_network.h"
#include "infrastructure/ads/network_preloader_operations.h"
#include "infrastructure/ads/preloaded_full_screen_ads.h"
#include "support/wait_for.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class PreloadedFullScreenAdsTest : public ::testing::Test {
protected:
    // Lets held preloader operations finish until the tasks are done.
    template <class... Tasks>
    void finish(Tasks&... tasks) {
        // The fold waits until every task is ready. Each pass lets the held operations go and runs
        // the event loop, so queued starts and stops end in the order the wrapper chains them.
        while (!(tasks.isReady() && ...)) {
            network->releasePreloaders();
            QCoreApplication::processEvents();
        }
    }

    std::shared_ptr<test::ScriptedAdNetwork> network = std::make_shared<test::ScriptedAdNetwork>();
    PreloadedFullScreenAds preloaded{std::make_shared<NetworkPreloaderOperations>(network)};
};

TEST_F(PreloadedFullScreenAdsTest, StartAndStopOfAKindNeverOverlapAndRepeatedCallsJoinTheOneInProgress) {
    // With the first start held, the later calls all arrive while it is still in progress.
    network->holdPreloaders = true;
    auto start = preloaded.start(AdType::interstitial);
    auto again = preloaded.start(AdType::interstitial);
    auto stop = preloaded.stop(AdType::interstitial);
    auto stopAgain = preloaded.stop(AdType::interstitial);
    auto restart = preloaded.start(AdType::interstitial);
    finish(start, again, stop, stopAgain, restart);

    EXPECT_FALSE(network->preloaderOverlap);
    // There are three calls, not five. The second start and the second stop join the ones in
    // progress, and the restart runs only after the stop has ended.
    EXPECT_EQ(network->preloaderCalls,
              (QStringList{QStringLiteral("start interstitial ca-app-pub-1849260571382294/3170462688 2"),
                           QStringLiteral("destroy interstitial"),
                           QStringLiteral("start interstitial ca-app-pub-1849260571382294/3170462688 2")}));
    EXPECT_TRUE(preloaded.isStarted(AdType::interstitial));
}

TEST_F(PreloadedFullScreenAdsTest, OnlyAStartedKindOffersItsAdsAndOnlyFullScreenKindsArePreloaded) {
    // A filled preloader of a kind that is not started stays hidden. Nothing is available, take
    // yields null, and stopping it makes no network call.
    network->fillPreloader(AdType::appOpen, 1);
    EXPECT_FALSE(test::waitFor(preloaded.available(AdType::appOpen)));
    EXPECT_EQ(test::waitFor(preloaded.take(AdType::appOpen)), nullptr);
    test::waitFor(preloaded.stop(AdType::appOpen));
    EXPECT_TRUE(network->preloaderCalls.isEmpty());

    test::waitFor(preloaded.start(AdType::appOpen));
    EXPECT_TRUE(test::waitFor(preloaded.available(AdType::appOpen)));
    EXPECT_EQ(test::waitFor(preloaded.take(AdType::appOpen)), network->fullScreenAds.first());
    // Only one ad was filled, so a second take finds none.
    EXPECT_EQ(test::waitFor(preloaded.take(AdType::appOpen)), nullptr);

    // A banner is no full-screen kind, so start throws and the kind stays unstarted.
    EXPECT_THROW(test::waitFor(preloaded.start(AdType::banner)), std::invalid_argument);
    EXPECT_FALSE(preloaded.isStarted(AdType::banner));
}

}  // namespace

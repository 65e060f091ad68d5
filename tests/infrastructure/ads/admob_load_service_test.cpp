/*
 * Tests the ad-loading service through the shared fixture, where every remote switch starts on and
 * ads start off. The tests cover what refuses a load (the stored ads flag, connectivity, consent,
 * a remote switch or a missing interstitial source) and which refusals still run a callback. They
 * also cover where each ad comes from: preloaders first, a direct load for interstitials and
 * banners, and never a direct load for app-open ads. Further tests check how a shown ad updates
 * the full-screen state and disposes itself, how paid events become attribution revenue events,
 * and how the banner cache expires and shares pending loads.
 */
#include "infrastructure/ads/ad_load_fixture.h"

#include <QLocale>

#include <clocale>

namespace {

using Outcome = test::ScriptedFullScreenAd::ShowOutcome;

class AdmobLoadServiceTest : public test::AdLoadFixture {
protected:
    // Counts each callback of one load.
    struct Calls {
        int failedToLoad = 0;
        int failedToShow = 0;
        int impression = 0;
        int closed = 0;
    };

    // The lambdas capture calls by reference, so the Calls object must outlive every callback of
    // the ad; each test keeps it on its own stack. The source only matters for interstitials.
    AdLoadRequest counting(Calls& calls, std::optional<InterstitialAdSource> source = std::nullopt) {
        return AdLoadRequest{.onAdFailedToLoad = [&calls] { ++calls.failedToLoad; },
                             .onAdFailedToShow = [&calls] { ++calls.failedToShow; },
                             .onAdImpression = [&calls] { ++calls.impression; },
                             .onCloseAd = [&calls] { ++calls.closed; },
                             .source = source};
    }
};

TEST_F(AdmobLoadServiceTest, WithAdsOffOrOfflineNothingLoadsAndThePreloadersStop) {
    switchAdsOn();
    // An app-open ad is preloaded first so the test can later see that preloader torn down.
    network->fillPreloader(AdType::appOpen, 1);
    test::waitFor(service->preloadFullScreenAds());
    ASSERT_TRUE(test::waitFor(service->hasPreloadedAd(AdType::appOpen)));

    // The first pass runs with ads off; the second turns ads back on but goes offline, and
    // connectivity stays off afterwards.
    for (const bool adsOn : {false, true}) {
        if (adsOn) {
            switchAdsOn();
            connectivity->connected = false;
        } else {
            switchAdsOff();
        }
        Calls calls;
        for (AdType type : {AdType::banner, AdType::native, AdType::interstitial, AdType::appOpen})
            EXPECT_EQ(load(type, counting(calls, InterstitialAdSource::scanned)), nullptr) << toString(type).toStdString();
        // None of these refusals runs a failure or close callback.
        EXPECT_EQ(calls.failedToLoad + calls.closed, 0);
    }
    switchAdsOff();
    EXPECT_EQ(test::waitFor(service->obtainBannerAd(390)), nullptr);
    // By now both preloaders have been destroyed, and no banner or native was ever created.
    EXPECT_FALSE(test::waitFor(service->hasPreloadedAd(AdType::appOpen)));
    EXPECT_TRUE(network->preloaderCalls.contains(QStringLiteral("destroy appOpen")));
    EXPECT_TRUE(network->preloaderCalls.contains(QStringLiteral("destroy interstitial")));
    EXPECT_TRUE(network->banners.isEmpty());
    EXPECT_TRUE(network->natives.isEmpty());
}

TEST_F(AdmobLoadServiceTest, AnInterstitialNeedsItsSourceAndItsSwitchesAndCallsNothingWhenRefused) {
    switchAdsOn();
    struct Case {
        const char* name;
        std::optional<InterstitialAdSource> source;
        const char* switchedOff;
    };
    // Each case turns one switch off, expects a refused load, then turns the switch back on. The
    // first case shows that a missing source alone refuses, and batch scans share the single-scan
    // switch.
    const Case cases[] = {
        {"no source", std::nullopt, nullptr},
        {"master switch off", InterstitialAdSource::created, "ad_interstitial_show"},
        {"scan switch off, single", InterstitialAdSource::scanned, "ad_interstitial_scan_show"},
        {"scan switch off, batch", InterstitialAdSource::scanned_batch, "ad_interstitial_scan_show"},
        {"lottery switch off", InterstitialAdSource::checked_lottery, "ad_interstitial_lottery_show"},
    };
    for (const Case& example : cases) {
        if (example.switchedOff)
            config->values.insert(QString::fromLatin1(example.switchedOff), QStringLiteral("false"));
        Calls calls;
        EXPECT_EQ(load(AdType::interstitial, counting(calls, example.source)), nullptr) << example.name;
        EXPECT_EQ(calls.failedToLoad + calls.failedToShow + calls.closed + calls.impression, 0) << example.name;
        if (example.switchedOff)
            config->values.insert(QString::fromLatin1(example.switchedOff), QStringLiteral("true"));
    }
    // Every refusal happens before the network is asked for any full-screen ad.
    EXPECT_TRUE(network->fullScreenAds.isEmpty());
}

TEST_F(AdmobLoadServiceTest, AnInterstitialComesFromThePreloaderElseFromADirectLoadAndRunsItsCallbacks) {
    switchAdsOn();
    // One ad sits in the interstitial preloader, so only the first load can take it.
    network->fillPreloader(AdType::interstitial, 1);
    Calls calls;
    auto first = std::dynamic_pointer_cast<test::ScriptedFullScreenAd>(
        load(AdType::interstitial, counting(calls, InterstitialAdSource::created)));
    ASSERT_TRUE(first);
    EXPECT_EQ(first, network->fullScreenAds.first());
    // The trailing number in each start call is that preloader's count: two interstitials and one
    // app-open ad.
    EXPECT_TRUE(network->preloaderCalls.contains(QStringLiteral("start interstitial ca-app-pub-1849260571382294/3170462688 2")));
    EXPECT_TRUE(network->preloaderCalls.contains(QStringLiteral("start appOpen ca-app-pub-1849260571382294/6387920554 1")));

    // impressionOnly fires the impression, but the close waits for an explicit dismiss.
    first->outcome = Outcome::impressionOnly;
    test::waitFor(first->show());
    EXPECT_EQ(calls.impression, 1);
    EXPECT_EQ(fullScreenState->showingAd(), AdType::interstitial);
    // The time of the last full-screen impression is stored as the fake clock's milliseconds; the
    // app-open spacing rule reads this same key.
    EXPECT_EQ(preferences.storage->readInt(QStringLiteral("last_fullscreen_ad_shown_at")),
              clock->now().millisecondsSinceEpoch());
    first->dismiss();
    EXPECT_EQ(calls.closed, 1);
    EXPECT_EQ(fullScreenState->showingAd(), std::nullopt);
    EXPECT_TRUE(first->isDisposed());

    // The preloader is now empty, so this load goes straight to the network and its show is
    // scripted to fail.
    network->interstitialOutcome = Outcome::failure;
    Calls second;
    auto direct = std::dynamic_pointer_cast<test::ScriptedFullScreenAd>(
        load(AdType::interstitial, counting(second, InterstitialAdSource::scanned)));
    ASSERT_TRUE(direct);
    EXPECT_NE(direct, first);
    // Set by hand so the test can see a show failure clear it.
    fullScreenState->setShowingAd(AdType::interstitial);
    test::waitFor(direct->show());
    EXPECT_EQ(second.failedToShow, 1);
    EXPECT_EQ(second.closed + second.impression, 0);
    EXPECT_EQ(fullScreenState->showingAd(), std::nullopt);
    EXPECT_TRUE(direct->isDisposed());
    // The show failure is the single entry in the log.
    EXPECT_EQ(errorLog->errors.size(), 1);
}

TEST_F(AdmobLoadServiceTest, AFailedDirectInterstitialLoadIsLoggedAndYieldsNothing) {
    switchAdsOn();
    // No preload is filled, so the interstitial is a direct load, and its error reaches the log
    // with its message.
    network->interstitialFailure = AdError{3, QStringLiteral("No fill."), QStringLiteral("test")};
    Calls calls;
    EXPECT_EQ(load(AdType::interstitial, counting(calls, InterstitialAdSource::created)), nullptr);
    ASSERT_EQ(errorLog->errors.size(), 1);
    EXPECT_TRUE(errorLog->errors[0].contains(QStringLiteral("No fill."))) << errorLog->errors[0].toStdString();
}

TEST_F(AdmobLoadServiceTest, WithoutConsentFullScreenLoadsStopBothPreloadersAndYieldNothing) {
    switchAdsOn();
    test::waitFor(service->preloadFullScreenAds());
    network->fillPreloader(AdType::interstitial, 1);
    refuseConsent();
    Calls calls;
    EXPECT_EQ(load(AdType::interstitial, counting(calls, InterstitialAdSource::created)), nullptr);
    // The first two calls are the preload starts; refusing consent then destroys the app-open
    // preloader before the interstitial one.
    EXPECT_EQ(network->preloaderCalls.mid(2), (QStringList{QStringLiteral("destroy appOpen"),
                                                           QStringLiteral("destroy interstitial")}));
    EXPECT_TRUE(consent->calls.contains(QStringLiteral("update")));
    // A load refused for lack of consent runs no failure or close callback.
    EXPECT_EQ(calls.failedToLoad + calls.closed, 0);
}

TEST_F(AdmobLoadServiceTest, AnAppOpenAdIsOnlyTakenFromThePreloader) {
    switchAdsOn();
    config->values.insert(QStringLiteral("ad_app_open_show"), QStringLiteral("false"));
    Calls off;
    // With the app-open switch off, the load reports a close, not a load failure.
    EXPECT_EQ(load(AdType::appOpen, counting(off)), nullptr);
    EXPECT_EQ(off.closed, 1);
    EXPECT_EQ(off.failedToLoad, 0);

    config->values.insert(QStringLiteral("ad_app_open_show"), QStringLiteral("true"));
    Calls none;
    // With the switch on but nothing preloaded, a load failure is reported and no direct load is
    // tried.
    EXPECT_EQ(load(AdType::appOpen, counting(none)), nullptr);
    EXPECT_EQ(none.failedToLoad, 1);
    EXPECT_EQ(none.closed, 0);

    test::waitFor(service->preloadFullScreenAds());
    network->fillPreloader(AdType::appOpen, 1);
    EXPECT_TRUE(test::waitFor(service->hasPreloadedAd(AdType::appOpen)));
    Calls ready;
    auto ad = std::dynamic_pointer_cast<test::ScriptedFullScreenAd>(load(AdType::appOpen, counting(ready)));
    ASSERT_TRUE(ad);
    // The outcome fillPreloader leaves fires both impression and close in one show, and the ad
    // disposes itself.
    test::waitFor(ad->show());
    EXPECT_EQ(ready.impression, 1);
    EXPECT_EQ(ready.closed, 1);
    EXPECT_TRUE(ad->isDisposed());
}

TEST_F(AdmobLoadServiceTest, RevenueIsSentWithSixDecimalsAndAPointInEveryLocaleAndNeverForNothing) {
    switchAdsOn();
    network->fillPreloader(AdType::interstitial, 1);
    auto ad = std::dynamic_pointer_cast<test::ScriptedFullScreenAd>(
        load(AdType::interstitial, AdLoadRequest{.source = InterstitialAdSource::created}));
    ASSERT_TRUE(ad);

    // Both the Qt default locale and the C numeric locale are set to German, which uses a decimal
    // comma, to show the revenue text depends on neither.
    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    // Copied because the pointer setlocale returns can be overwritten by the next setlocale call.
    const std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // A zero payment sends nothing. 1250 micro-units becomes 1250 / 1,000,000, written as
    // "0.001250" with six decimals and a point.
    ad->pay(0, QStringLiteral("EUR"));
    ad->pay(1250, QStringLiteral("EUR"));
    // Restored before any assertion, so a failure cannot leave the locale changed for later tests.
    std::setlocale(LC_NUMERIC, previousC.c_str());
    QLocale::setDefault(previous);

    const auto events = attributionEvents();
    // Exactly one event, because the zero payment produced none.
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].first, QStringLiteral("rs_ad_revenue"));
    EXPECT_EQ(events[0].second,
              (ValueMap{{QStringLiteral("ad_unit"), QStringLiteral("ca-app-pub-1849260571382294/3170462688")},
                        {QStringLiteral("ad_format"), QStringLiteral("interstitial")},
                        {QStringLiteral("af_revenue"), QStringLiteral("0.001250")},
                        {QStringLiteral("af_currency"), QStringLiteral("EUR")}}));
}

TEST_F(AdmobLoadServiceTest, ANativeAdCarriesItsStyleAndAFailureIsLoggedAsNativeAdAndDisposed) {
    switchAdsOn();
    NativeTemplateStyle style;
    style.cornerRadius = 8;
    auto ad = load(AdType::native, AdLoadRequest{.nativeTemplateStyle = style});
    ASSERT_TRUE(ad);
    EXPECT_EQ(network->natives.last()->style, style);
    EXPECT_EQ(network->natives.last()->unitId(), QStringLiteral("ca-app-pub-1849260571382294/4586103398"));
    // A paid event on a native ad is tagged with the native format.
    network->natives.last()->listener.onPaidEvent(2'000'000, QStringLiteral("USD"));
    EXPECT_EQ(attributionEvents().last().second.value(QStringLiteral("ad_format")), Value("native"));

    // The failing native is still created, then disposed, and its error is logged with a NativeAd
    // prefix.
    network->nativeFailure = AdError{3, QStringLiteral("No fill."), QStringLiteral("test")};
    EXPECT_EQ(load(AdType::native), nullptr);
    EXPECT_TRUE(network->natives.last()->isDisposed());
    ASSERT_EQ(errorLog->errors.size(), 1);
    EXPECT_TRUE(errorLog->errors[0].contains(QStringLiteral("NativeAd:"))) << errorLog->errors[0].toStdString();

    // With the native switch off, nothing is created at all.
    config->values.insert(QStringLiteral("ad_native_show"), QStringLiteral("false"));
    const qsizetype made = network->natives.size();
    EXPECT_EQ(load(AdType::native), nullptr);
    EXPECT_EQ(network->natives.size(), made);
}

TEST_F(AdmobLoadServiceTest, ACachedBannerIsHandedOutFor55MinutesThenReplaced) {
    switchAdsOn();
    service->preloadBanner(390);
    // preloadBanner starts the load without waiting for it, so the test polls until the cache
    // holds a banner.
    ASSERT_TRUE(test::waitUntil([&] { return service->preloadedBanner() != nullptr; }));
    const auto cached = service->preloadedBanner();
    // Exactly 55 minutes still counts as fresh, so the cached banner is handed out and the cache
    // emptied.
    clock->advance(std::chrono::minutes(55));
    EXPECT_EQ(test::waitFor(service->obtainBannerAd(390)), cached);
    EXPECT_EQ(service->preloadedBanner(), nullptr);

    service->preloadBanner(390);
    ASSERT_TRUE(test::waitUntil([&] { return service->preloadedBanner() != nullptr; }));
    const auto expired = service->preloadedBanner();
    // One second past 55 minutes, the cached banner is disposed and a new one is loaded.
    clock->advance(std::chrono::minutes(55) + std::chrono::seconds(1));
    const auto fresh = test::waitFor(service->obtainBannerAd(390));
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, expired);
    EXPECT_TRUE(expired->isDisposed());
}

TEST_F(AdmobLoadServiceTest, ObtainingABannerWaitsForAPreloadOfItsWidthOnlyAndNotAcrossAClear) {
    switchAdsOn();
    // holdLoads keeps network loads pending until releaseLoads.
    network->holdLoads = true;
    service->preloadBanner(360);
    ASSERT_TRUE(test::waitUntil([&] { return network->pendingLoads() == 1; }));
    // With the same width, the request waits on the pending preload instead of starting its own,
    // so only one banner is ever made.
    auto sameWidth = service->obtainBannerAd(360);
    network->releaseLoads();
    const auto waited = test::waitFor(std::move(sameWidth));
    ASSERT_TRUE(waited);
    EXPECT_EQ(waited, network->banners.first());
    EXPECT_EQ(network->banners.size(), 1);

    service->preloadBanner(375);
    ASSERT_TRUE(test::waitUntil([&] { return network->pendingLoads() == 1; }));
    // A 375 preload does not serve a 360 request, which starts a second load.
    auto otherWidth = service->obtainBannerAd(360);
    ASSERT_TRUE(test::waitUntil([&] { return network->pendingLoads() == 2; }));
    network->releaseLoads();
    const auto fresh = test::waitFor(std::move(otherWidth));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->size().width, 360);

    // This clear drops the 375 result. The second clear comes while the 360 preload is pending, so
    // the waiting request gets nothing and the late banner is disposed.
    service->clearPreloadedBanner();
    service->preloadBanner(360);
    ASSERT_TRUE(test::waitUntil([&] { return network->pendingLoads() == 1; }));
    auto cleared = service->obtainBannerAd(360);
    service->clearPreloadedBanner();
    network->releaseLoads();
    EXPECT_EQ(test::waitFor(std::move(cleared)), nullptr);
    EXPECT_TRUE(network->banners.last()->isDisposed());
}

TEST_F(AdmobLoadServiceTest, ConcurrentFullScreenPreloadRunsShareOne) {
    switchAdsOn();
    // holdPreloaders keeps both preloader starts pending so the two runs overlap.
    network->holdPreloaders = true;
    auto first = service->preloadFullScreenAds();
    auto second = service->preloadFullScreenAds();
    ASSERT_TRUE(test::waitUntil([&] { return !network->preloaderCalls.isEmpty(); }));
    // Releases held starts and pumps the event loop until both tasks are done.
    while (!first.isReady() || !second.isReady()) {
        network->releasePreloaders();
        QCoreApplication::processEvents();
    }
    // There is exactly one start per preloader, app-open first, so the second run shared the
    // first.
    EXPECT_EQ(network->preloaderCalls,
              (QStringList{QStringLiteral("start appOpen ca-app-pub-1849260571382294/6387920554 1"),
                           QStringLiteral("start interstitial ca-app-pub-1849260571382294/3170462688 2")}));
    // No consent update was made during these preloads.
    EXPECT_EQ(consent->calls.count(QStringLiteral("update")), 0);
}

}  // namespace

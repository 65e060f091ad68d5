/*
 * Shows interstitial ads for screen flows. showInterstitialThen loads one behind the loading
 * overlay, shows it, and routes each ending (load or show failure, close, exception, or no
 * full-screen ad) through a one-shot callback. That callback releases the ad and runs next at most
 * once, and not at all if the watched screen is gone. showWithoutWaiting loads and shows an ad
 * with no continuation. Both keep the ad in a shared ShownAd until one of the request's callbacks
 * releases it.
 */
#include "ui/ads/interstitial_then.h"

#include "core/async/start_detached.h"
#include "domain/ads/ad_load_service.h"
#include "domain/ads/full_screen_ad.h"
#include "ui/widgets/common_loading_overlay.h"

#include <QPointer>
#include <QTimer>

namespace {

// Keeps the shown ad until it has ended; let go from the event loop, since its end is reported
// from inside the ad.
struct ShownAd {
    std::shared_ptr<FullScreenAd> ad;

    void release() {
        // Ownership moves into a zero-delay timer lambda, so the ad is destroyed only after the
        // callback reporting its end has returned, not from inside it.
        if (ad)
            QTimer::singleShot(0, [kept = std::move(ad)] {});
        ad.reset();
    }
};

QCoro::Task<> showWithoutWaiting(std::shared_ptr<AdLoadService> ads, InterstitialAdSource source) {
    const auto shown = std::make_shared<ShownAd>();
    // The callbacks capture `shown`, so the holder lives as long as the request's callbacks do.
    const auto release = [shown] { shown->release(); };
    const AdLoadRequest request{.onAdFailedToShow = release, .onCloseAd = release, .source = source};
    const std::shared_ptr<Ad> loaded = co_await ads->loadAd(AdType::interstitial, request);
    // A loaded ad that is not a FullScreenAd becomes null, and nothing is shown.
    shown->ad = std::dynamic_pointer_cast<FullScreenAd>(loaded);
    const std::shared_ptr<FullScreenAd> ad = shown->ad;
    if (ad)
        co_await ad->show();
}

}  // namespace

QCoro::Task<> showInterstitialThen(std::shared_ptr<AdLoadService> ads, InterstitialAdSource source,
                                   std::function<void()> next, std::optional<QString> productBarcode,
                                   const QObject* screen) {
    const bool guarded = screen != nullptr;
    const QPointer<const QObject> watched(screen);
    const auto shown = std::make_shared<ShownAd>();
    const auto done = std::make_shared<bool>(false);
    // Every call releases the ad, but only the first one can run next. Later calls from other
    // callbacks or catch blocks return early.
    const auto once = [next = std::move(next), done, shown, guarded, watched] {
        shown->release();
        if (*done)
            return;
        *done = true;
        // guarded tells "no screen given" apart from "screen destroyed", since the QPointer is
        // null in both cases.
        if (guarded && !watched)
            return;
        next();
    };
    // The same callback handles a failed load, a failed show and a close, so whichever comes first
    // ends the flow.
    const AdLoadRequest request{.onAdFailedToLoad = once, .onAdFailedToShow = once, .onCloseAd = once, .source = source};
    auto& overlay = CommonLoadingOverlay::instance();
    std::shared_ptr<Ad> loaded;
    try {
        auto loading = ads->loadAd(AdType::interstitial, request);
        if (productBarcode)
            loaded = co_await overlay.duringProductLoad(std::move(loading), *productBarcode);
        else
            loaded = co_await overlay.during(std::move(loading));
    } catch (...) {
        // An exception from the load or the overlay ends the flow just as a failed load does.
        once();
        co_return;
    }
    const std::shared_ptr<FullScreenAd> ad = std::dynamic_pointer_cast<FullScreenAd>(loaded);
    if (!ad) {
        // A load that gave no full-screen ad ends the flow at once.
        once();
        co_return;
    }
    // If a callback already ended the flow during loading, the ad is not kept. Otherwise it is
    // held until its close or failure callback releases it.
    if (!*done)
        shown->ad = ad;
    try {
        co_await ad->show();
    } catch (...) {
        // A show that throws ends the flow and releases the ad.
        once();
    }
}

void showInterstitialWithoutWaiting(std::shared_ptr<AdLoadService> ads, InterstitialAdSource source) {
    startDetached(showWithoutWaiting(std::move(ads), source));
}

/*
 * An ad network that never fills. Banner and native loads return an empty ad at once and report
 * the no-fill error to their listener later, from the event loop. The interstitial load returns
 * that error in its result, the preloaders hold nothing, and only the banner size is computed,
 * from the width.
 */
#include "core/ads/no_fill_ad_network.h"

#include "core/ads/unfilled_banner_ad.h"
#include "core/ads/unfilled_native_ad.h"

#include <QTimer>

#include <algorithm>

namespace {

// The listener hears of the failure from the event loop, as it would from the network.
void failLater(const AdListener& listener) {
    // A listener without a failure callback hears nothing, but the ad is still returned.
    if (!listener.onAdFailedToLoad)
        return;
    // The zero-delay timer runs the callback after the caller has returned, so the caller holds
    // the ad before its listener fires; only the callback is copied into the timer, not the whole
    // listener.
    QTimer::singleShot(0, [failed = listener.onAdFailedToLoad] { failed(NoFillAdNetwork::noFillError()); });
}

}  // namespace

AdError NoFillAdNetwork::noFillError() {
    return AdError{noFillCode, QStringLiteral("No ad to show."), QStringLiteral("tivora.ads")};
}

QCoro::Task<> NoFillAdNetwork::initialize() {
    co_return;
}

QCoro::Task<std::optional<AdSize>> NoFillAdNetwork::largeAnchoredAdaptiveBannerSize(int width) {
    if (width <= 0)
        co_return std::nullopt;
    // The height is 15% of the width in integer maths, clamped to 50..90. Width 320 gives 48,
    // raised to 50; 400 gives 60; 1000 gives 150, cut to 90.
    co_return AdSize{width, std::clamp(width * 15 / 100, 50, 90)};
}

std::shared_ptr<BannerAd> NoFillAdNetwork::loadBannerAd(QString unitId, AdSize size, AdListener listener) {
    failLater(listener);
    return std::make_shared<UnfilledBannerAd>(std::move(unitId), size);
}

std::shared_ptr<NativeAd> NoFillAdNetwork::loadNativeAd(QString unitId, NativeTemplateStyle, AdListener listener) {
    failLater(listener);
    return std::make_shared<UnfilledNativeAd>(std::move(unitId));
}

QCoro::Task<FullScreenAdLoad> NoFillAdNetwork::loadInterstitialAd(QString) {
    // The error comes back in the result, with no ad, rather than through a listener.
    co_return FullScreenAdLoad{nullptr, noFillError()};
}

QCoro::Task<> NoFillAdNetwork::startPreloader(AdType, QString, int) {
    co_return;
}

QCoro::Task<> NoFillAdNetwork::destroyPreloader(AdType) {
    co_return;
}

QCoro::Task<bool> NoFillAdNetwork::isAdAvailable(AdType) {
    co_return false;
}

QCoro::Task<std::shared_ptr<FullScreenAd>> NoFillAdNetwork::pollAd(AdType) {
    // An empty pointer, since nothing was ever preloaded.
    co_return std::shared_ptr<FullScreenAd>();
}

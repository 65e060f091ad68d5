/*
 * Banner and native loads create an ad, record it and tell its listener of success or of the
 * scripted failure, either on a later event loop turn or when releaseLoads runs; interstitial
 * loads resolve at once. Preloaders are tracked per ad kind under an integer key. Start and
 * destroy mark a kind as running or stopped, and they can be held until releasePreloaders runs.
 * Polling takes ads that fillPreloader queued. Deferred callbacks hold a weak pointer to alive_,
 * so they can tell that the network is gone.
 */
#include "fakes/scripted_ad_network.h"

#include "core/async/completer.h"

#include <QTimer>

namespace test {

namespace {

// Turns an AdType into an int so that it can key the QSet and QHash members.
int key(AdType type) {
    return static_cast<int>(type);
}

}  // namespace

ScriptedAdNetwork::ScriptedAdNetwork() = default;

ScriptedAdNetwork::~ScriptedAdNetwork() {
    *alive_ = false;
}

QCoro::Task<> ScriptedAdNetwork::initialize() {
    initialized = true;
    co_return;
}

QCoro::Task<std::optional<AdSize>> ScriptedAdNetwork::largeAnchoredAdaptiveBannerSize(int width) {
    // A width of zero or less, or noBannerSize, yields no size; otherwise a width of 320 with the
    // default height gives 320 × 60.
    if (noBannerSize || width <= 0)
        co_return std::nullopt;
    co_return AdSize{width, bannerHeight};
}

void ScriptedAdNetwork::settle(const AdListener& listener, const std::optional<AdError>& failure) {
    // The listener and failure are copied in, so the outcome does not depend on the caller's
    // objects later; a missing callback is skipped.
    auto outcome = [listener, failure] {
        if (failure) {
            if (listener.onAdFailedToLoad)
                listener.onAdFailedToLoad(*failure);
        } else if (listener.onAdLoaded) {
            listener.onAdLoaded();
        }
    };
    // Held outcomes run synchronously later in releaseLoads, not through the event loop.
    if (holdLoads) {
        heldLoads_.append(outcome);
        return;
    }
    // The weak pointer expires once the network is destroyed, so an outcome queued by a destroyed
    // network is dropped.
    QTimer::singleShot(0, [outcome, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock())
            outcome();
    });
}

void ScriptedAdNetwork::releaseLoads() {
    // The list is swapped out before running, so a held load started by one of these outcomes goes
    // into the fresh list and waits for the next release.
    const QList<std::function<void()>> held = std::exchange(heldLoads_, {});
    for (const auto& outcome : held)
        outcome();
}

std::shared_ptr<BannerAd> ScriptedAdNetwork::loadBannerAd(QString unitId, AdSize size, AdListener listener) {
    auto banner = std::make_shared<ScriptedBannerAd>(std::move(unitId), size, listener);
    banners.append(banner);
    settle(listener, bannerFailure);
    // Settlement is always deferred or held, so the caller has the banner before its listener
    // hears anything.
    return banner;
}

std::shared_ptr<NativeAd> ScriptedAdNetwork::loadNativeAd(QString unitId, NativeTemplateStyle style,
                                                          AdListener listener) {
    auto native = std::make_shared<ScriptedNativeAd>(std::move(unitId), std::move(style), listener);
    natives.append(native);
    settle(listener, nativeFailure);
    return native;
}

QCoro::Task<FullScreenAdLoad> ScriptedAdNetwork::loadInterstitialAd(QString unitId) {
    // A scripted failure returns no ad and records nothing in fullScreenAds.
    if (interstitialFailure)
        co_return FullScreenAdLoad{nullptr, interstitialFailure};
    auto ad = std::make_shared<ScriptedFullScreenAd>(std::move(unitId), interstitialOutcome);
    fullScreenAds.append(ad);
    co_return FullScreenAdLoad{ad, std::nullopt};
}

QCoro::Task<> ScriptedAdNetwork::preloaderOperation(AdType type) {
    // Without holdPreloaders the operation never suspends, so an overlap can only be seen while
    // operations are held.
    if (busy_.contains(key(type)))
        preloaderOverlap = true;
    // One entry per kind: with two overlapping operations, the first to finish clears the kind's
    // busy mark.
    busy_.insert(key(type));
    if (holdPreloaders) {
        auto held = std::make_shared<Completer>();
        heldPreloaders_.append(held);
        co_await Completer::future(held);
    }
    busy_.remove(key(type));
}

QCoro::Task<> ScriptedAdNetwork::startPreloader(AdType type, QString unitId, int bufferSize) {
    preloaderCalls.append(QStringLiteral("start %1 %2 %3").arg(toString(type), unitId).arg(bufferSize));
    co_await preloaderOperation(type);
    // The kind counts as running only once the operation completes, so a held start leaves it
    // stopped until release.
    running_.insert(key(type));
}

QCoro::Task<> ScriptedAdNetwork::destroyPreloader(AdType type) {
    preloaderCalls.append(QStringLiteral("destroy %1").arg(toString(type)));
    co_await preloaderOperation(type);
    running_.remove(key(type));
}

void ScriptedAdNetwork::releasePreloaders() {
    // Swapped out first, so any held operation started by a completion waits for the next release.
    const QList<std::shared_ptr<Completer>> held = std::exchange(heldPreloaders_, {});
    for (const auto& completer : held)
        completer->complete();
}

void ScriptedAdNetwork::fillPreloader(AdType type, int count, ScriptedFullScreenAd::ShowOutcome outcome) {
    for (int i = 0; i < count; ++i) {
        auto ad = std::make_shared<ScriptedFullScreenAd>(unitIdOf(type), outcome);
        fullScreenAds.append(ad);
        // Ads are queued even for a kind that is not running, and destroyPreloader does not empty
        // the queue.
        buffers_[key(type)].append(ad);
    }
}

QCoro::Task<bool> ScriptedAdNetwork::isAdAvailable(AdType type) {
    // value() gives an empty list for a kind never filled, without adding an entry.
    co_return running_.contains(key(type)) && !buffers_.value(key(type)).isEmpty();
}

QCoro::Task<std::shared_ptr<FullScreenAd>> ScriptedAdNetwork::pollAd(AdType type) {
    if (!running_.contains(key(type)) || buffers_.value(key(type)).isEmpty())
        co_return std::shared_ptr<FullScreenAd>();
    // First filled, first out.
    std::shared_ptr<FullScreenAd> ad = buffers_[key(type)].takeFirst();
    co_return ad;
}

}  // namespace test

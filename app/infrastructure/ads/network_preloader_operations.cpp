/*
 * Forwards each preloader operation to the ad network after checking that the kind is interstitial
 * or app-open; any other kind throws std::invalid_argument before the network is touched.
 */
#include "infrastructure/ads/network_preloader_operations.h"

#include "core/ads/ad_network.h"

#include <stdexcept>

namespace {

// The error text carries the kind's name, so the message shows which kind was passed.
void requireFullScreen(AdType type) {
    if (type != AdType::interstitial && type != AdType::appOpen)
        throw std::invalid_argument("Invalid argument (type): " + toString(type).toStdString());
}

}  // namespace

QCoro::Task<> NetworkPreloaderOperations::start(AdType type) {
    requireFullScreen(type);
    // The buffer is how many ads the network keeps loaded for the kind: two for interstitials, one
    // for app-open ads.
    const int bufferSize = type == AdType::interstitial ? 2 : 1;
    co_await network_->startPreloader(type, unitIdOf(type), bufferSize);
}

QCoro::Task<> NetworkPreloaderOperations::stop(AdType type) {
    requireFullScreen(type);
    co_await network_->destroyPreloader(type);
}

QCoro::Task<bool> NetworkPreloaderOperations::isAvailable(AdType type) {
    requireFullScreen(type);
    const bool available = co_await network_->isAdAvailable(type);
    co_return available;
}

QCoro::Task<std::shared_ptr<FullScreenAd>> NetworkPreloaderOperations::poll(AdType type) {
    requireFullScreen(type);
    std::shared_ptr<FullScreenAd> ad = co_await network_->pollAd(type);
    co_return ad;
}

#pragma once

#include "infrastructure/ads/full_screen_preloader_operations.h"

class AdNetwork;

// The preloaders of the network for interstitial (buffer 2) and app-open ads (buffer 1), with
// each kind's unit id; any other kind is an argument error.
class NetworkPreloaderOperations : public FullScreenPreloaderOperations {
public:
    explicit NetworkPreloaderOperations(std::shared_ptr<AdNetwork> network) : network_(std::move(network)) {}

    QCoro::Task<> start(AdType type) override;
    QCoro::Task<> stop(AdType type) override;
    QCoro::Task<bool> isAvailable(AdType type) override;
    QCoro::Task<std::shared_ptr<FullScreenAd>> poll(AdType type) override;

private:
    std::shared_ptr<AdNetwork> network_;
};

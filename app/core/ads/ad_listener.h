#pragma once

#include "domain/ads/ad_error.h"
#include "domain/ads/full_screen_ad.h"

#include <functional>

// What the network tells about a banner or native ad it was asked to load.
struct AdListener {
    std::function<void()> onAdLoaded;
    std::function<void(AdError)> onAdFailedToLoad;
    std::function<void()> onAdClosed;
    std::function<void()> onAdImpression;
    FullScreenAd::PaidCallback onPaidEvent;
};

#pragma once

#include "domain/ads/interstitial_ad_source.h"

#include <functional>
#include <optional>

// What an ad load is for and whom it tells how the ad ended.
struct AdLoadRequest {
    using Callback = std::function<void()>;

    Callback onAdFailedToLoad = nullptr;
    Callback onAdFailedToShow = nullptr;
    Callback onAdImpression = nullptr;
    Callback onCloseAd = nullptr;
    // Required for interstitials.
    std::optional<InterstitialAdSource> source = std::nullopt;
};

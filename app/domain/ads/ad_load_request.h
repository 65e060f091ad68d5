#pragma once

#include "domain/ads/interstitial_ad_source.h"
#include "domain/ads/native_template_style.h"

#include <functional>
#include <optional>

// What an ad load is for and whom it tells how the ad ended.
struct AdLoadRequest {
    using Callback = std::function<void()>;

    // Native ads only.
    std::optional<NativeTemplateStyle> nativeTemplateStyle = std::nullopt;
    Callback onAdFailedToLoad = nullptr;
    Callback onAdFailedToShow = nullptr;
    Callback onAdImpression = nullptr;
    Callback onCloseAd = nullptr;
    // Required for interstitials.
    std::optional<InterstitialAdSource> source = std::nullopt;
};

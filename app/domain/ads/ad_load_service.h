#pragma once

#include "domain/ads/ad_type.h"
#include "domain/ads/interstitial_ad_source.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// Loads ads ahead of their showing.
class AdLoadService {
public:
    using AdCallback = std::function<void()>;

    virtual ~AdLoadService() = default;
    virtual int defaultBannerWidth() const = 0;
    virtual void preloadBanner(int width) = 0;
    virtual void preloadFullScreenAds() = 0;
    // Completes with the type of the ad loaded for the placement, or none when no ad is due; the
    // callbacks tell when a loaded ad closed or failed to load or to show.
    virtual QCoro::Task<std::optional<AdType>> loadAd(AdType type, InterstitialAdSource placement,
                                                       AdCallback onAdClosed, AdCallback onAdFailedToLoad,
                                                       AdCallback onAdFailedToShow) = 0;
};

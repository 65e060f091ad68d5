#pragma once

#include "domain/ads/ad_load_request.h"
#include "domain/ads/ad_type.h"
#include "domain/ads/full_screen_ad.h"

#include <QCoro/QCoroTask>

#include <memory>

// Loads ads ahead of their showing.
class AdLoadService {
public:
    virtual ~AdLoadService() = default;
    virtual int defaultBannerWidth() const = 0;
    virtual void preloadBanner(int width) = 0;
    virtual void preloadFullScreenAds() = 0;
    // The loaded ad, or null when none may be shown or none came.
    virtual QCoro::Task<std::shared_ptr<FullScreenAd>> loadAd(AdType type, AdLoadRequest request) = 0;
};

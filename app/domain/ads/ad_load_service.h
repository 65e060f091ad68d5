#pragma once

// Loads ads ahead of their showing.
class AdLoadService {
public:
    virtual ~AdLoadService() = default;
    virtual int defaultBannerWidth() const = 0;
    virtual void preloadBanner(int width) = 0;
    virtual void preloadFullScreenAds() = 0;
};

#pragma once

#include "domain/ads/ad.h"
#include "domain/ads/ad_load_request.h"
#include "domain/ads/ad_type.h"
#include "domain/ads/banner_ad.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>

// Loads ads ahead of their showing, and keeps one banner ready.
class AdLoadService : public QObject {
    Q_OBJECT
public:
    // The logical width of the app's window, or of the first screen while no window is shown.
    static int defaultBannerWidth();

    virtual void preloadBanner(int width) = 0;
    // A banner for the width, or null.
    virtual QCoro::Task<std::shared_ptr<BannerAd>> obtainBannerAd(int width) = 0;
    virtual void clearPreloadedBanner() = 0;
    virtual std::shared_ptr<BannerAd> preloadedBanner() const = 0;
    // Completes when the full-screen preloaders are started or stopped as the conditions say;
    // concurrent calls share one run.
    virtual QCoro::Task<> preloadFullScreenAds() = 0;
    virtual QCoro::Task<bool> hasPreloadedAd(AdType type) = 0;
    // The loaded ad, or null when none may be shown or none came.
    virtual QCoro::Task<std::shared_ptr<Ad>> loadAd(AdType type, AdLoadRequest request) = 0;

Q_SIGNALS:
    void preloadedBannerChanged();
};

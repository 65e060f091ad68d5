#pragma once

#include "core/ads/ad_listener.h"
#include "core/ads/full_screen_ad_load.h"
#include "domain/ads/ad_size.h"
#include "domain/ads/ad_type.h"
#include "domain/ads/banner_ad.h"
#include "domain/ads/native_ad.h"
#include "domain/ads/native_template_style.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// What the app asks of the mobile-ads SDK. Loads answer through their listener, never at once.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual QCoro::Task<> initialize() = 0;
    // The large anchored adaptive banner size for the width, if the network has one.
    virtual QCoro::Task<std::optional<AdSize>> largeAnchoredAdaptiveBannerSize(int width) = 0;
    // The ad at once, loaded later: its listener tells whether it filled.
    virtual std::shared_ptr<BannerAd> loadBannerAd(QString unitId, AdSize size, AdListener listener) = 0;
    virtual std::shared_ptr<NativeAd> loadNativeAd(QString unitId, NativeTemplateStyle style, AdListener listener) = 0;
    virtual QCoro::Task<FullScreenAdLoad> loadInterstitialAd(QString unitId) = 0;

    // The preloaders of the full-screen kinds, one per type.
    virtual QCoro::Task<> startPreloader(AdType type, QString unitId, int bufferSize) = 0;
    virtual QCoro::Task<> destroyPreloader(AdType type) = 0;
    virtual QCoro::Task<bool> isAdAvailable(AdType type) = 0;
    virtual QCoro::Task<std::shared_ptr<FullScreenAd>> pollAd(AdType type) = 0;
};

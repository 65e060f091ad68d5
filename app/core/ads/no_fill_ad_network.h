#pragma once

#include "core/ads/ad_network.h"

// This machine's ad network: it reaches no ad server, so it answers every load with the no-fill
// error and its preloaders stay empty.
class NoFillAdNetwork : public AdNetwork {
public:
    static constexpr int noFillCode = 3;

    static AdError noFillError();

    QCoro::Task<> initialize() override;
    QCoro::Task<std::optional<AdSize>> largeAnchoredAdaptiveBannerSize(int width) override;
    std::shared_ptr<BannerAd> loadBannerAd(QString unitId, AdSize size, AdListener listener) override;
    std::shared_ptr<NativeAd> loadNativeAd(QString unitId, NativeTemplateStyle style, AdListener listener) override;
    QCoro::Task<FullScreenAdLoad> loadInterstitialAd(QString unitId) override;

    QCoro::Task<> startPreloader(AdType type, QString unitId, int bufferSize) override;
    QCoro::Task<> destroyPreloader(AdType type) override;
    QCoro::Task<bool> isAdAvailable(AdType type) override;
    QCoro::Task<std::shared_ptr<FullScreenAd>> pollAd(AdType type) override;
};

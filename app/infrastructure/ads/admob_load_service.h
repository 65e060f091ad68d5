#pragma once

#include "core/recording/recorded_calls.h"
#include "domain/ads/ad_load_service.h"

// A local stand-in: it records what it is asked to load and loads nothing.
class AdmobLoadService : public AdLoadService {
public:
    static constexpr int bannerWidth = 320;

    int defaultBannerWidth() const override { return bannerWidth; }
    void preloadBanner(int width) override { calls_.record(QStringLiteral("preloadBanner %1").arg(width)); }
    void preloadFullScreenAds() override { calls_.record(QStringLiteral("preloadFullScreenAds")); }
    QCoro::Task<std::shared_ptr<FullScreenAd>> loadAd(AdType type, AdLoadRequest request) override;

    RecordedCalls& calls() { return calls_; }

private:
    RecordedCalls calls_;
};

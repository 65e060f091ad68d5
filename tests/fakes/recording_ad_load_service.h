/*
 * Stands in for ad loading: it records calls as strings in RecordedCalls and returns empty
 * results, so there is no banner, no preloaded ad and every ad is null.
 */
#pragma once

#include "core/recording/recorded_calls.h"
#include "domain/ads/ad_load_service.h"

namespace test {

// Records what it is asked to load and loads nothing, as with ads switched off.
class RecordingAdLoadService : public AdLoadService {
public:
    void preloadBanner(int width) override { calls_.record(QStringLiteral("preloadBanner %1").arg(width)); }
    // Unlike preloadBanner, this call is not recorded.
    QCoro::Task<std::shared_ptr<BannerAd>> obtainBannerAd(int) override { co_return std::shared_ptr<BannerAd>(); }
    void clearPreloadedBanner() override {}
    std::shared_ptr<BannerAd> preloadedBanner() const override { return nullptr; }
    QCoro::Task<> preloadFullScreenAds() override {
        calls_.record(QStringLiteral("preloadFullScreenAds"));
        co_return;
    }
    QCoro::Task<bool> hasPreloadedAd(AdType) override { co_return false; }
    QCoro::Task<std::shared_ptr<Ad>> loadAd(AdType type, AdLoadRequest request) override {
        // Example: a load with a source records "loadAd <type> <source>", each part from toString;
        // without a source, only the type follows.
        QString call = QStringLiteral("loadAd ") + toString(type);
        if (request.source)
            call += QLatin1Char(' ') + toString(*request.source);
        calls_.record(call);
        co_return std::shared_ptr<Ad>();
    }

    RecordedCalls& calls() { return calls_; }

private:
    RecordedCalls calls_;
};

}  // namespace test

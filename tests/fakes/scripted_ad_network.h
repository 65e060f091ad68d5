#pragma once

#include "core/ads/ad_network.h"
#include "fakes/scripted_banner_ad.h"
#include "fakes/scripted_full_screen_ad.h"
#include "fakes/scripted_native_ad.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Completer;

namespace test {

// An ad network that fills or fails as the test scripts it. Loads settle from the event loop, or
// when the test releases them; every ad it made is kept so disposals can be checked.
class ScriptedAdNetwork : public AdNetwork {
public:
    ScriptedAdNetwork();
    ~ScriptedAdNetwork() override;

    QCoro::Task<> initialize() override;
    QCoro::Task<std::optional<AdSize>> largeAnchoredAdaptiveBannerSize(int width) override;
    std::shared_ptr<BannerAd> loadBannerAd(QString unitId, AdSize size, AdListener listener) override;
    std::shared_ptr<NativeAd> loadNativeAd(QString unitId, NativeTemplateStyle style, AdListener listener) override;
    QCoro::Task<FullScreenAdLoad> loadInterstitialAd(QString unitId) override;

    QCoro::Task<> startPreloader(AdType type, QString unitId, int bufferSize) override;
    QCoro::Task<> destroyPreloader(AdType type) override;
    QCoro::Task<bool> isAdAvailable(AdType type) override;
    QCoro::Task<std::shared_ptr<FullScreenAd>> pollAd(AdType type) override;

    // Puts ready ads into a kind's preloader (kept while it runs).
    void fillPreloader(AdType type, int count,
                       ScriptedFullScreenAd::ShowOutcome outcome = ScriptedFullScreenAd::ShowOutcome::impressionThenDismissal);
    // Settles the banner and native loads held back while `holdLoads` was set.
    void releaseLoads();
    // Completes the preloader starts and stops held back while `holdPreloaders` was set.
    void releasePreloaders();
    int pendingLoads() const { return static_cast<int>(heldLoads_.size()); }

    // Scripts.
    std::optional<AdError> bannerFailure;
    std::optional<AdError> nativeFailure;
    std::optional<AdError> interstitialFailure;
    bool noBannerSize = false;
    int bannerHeight = 60;
    bool holdLoads = false;
    bool holdPreloaders = false;
    ScriptedFullScreenAd::ShowOutcome interstitialOutcome = ScriptedFullScreenAd::ShowOutcome::impressionThenDismissal;

    // Records.
    bool initialized = false;
    QList<std::shared_ptr<ScriptedBannerAd>> banners;
    QList<std::shared_ptr<ScriptedNativeAd>> natives;
    QList<std::shared_ptr<ScriptedFullScreenAd>> fullScreenAds;
    QStringList preloaderCalls;
    // True once a start and a stop of one kind ran at the same time.
    bool preloaderOverlap = false;

private:
    void settle(const AdListener& listener, const std::optional<AdError>& failure);
    QCoro::Task<> preloaderOperation(AdType type);

    QList<std::function<void()>> heldLoads_;
    QList<std::shared_ptr<Completer>> heldPreloaders_;
    QSet<int> running_;
    QSet<int> busy_;
    QHash<int, QList<std::shared_ptr<ScriptedFullScreenAd>>> buffers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace test

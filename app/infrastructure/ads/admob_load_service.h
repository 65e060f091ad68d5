/*
 * Declares AdmobLoadService, the AdLoadService built over an AdNetwork, with its collaborators and
 * the state for one cached banner, the in-flight banner preload and the shared full-screen preload
 * run.
 */
#pragma once

#include "core/time/date_time.h"
#include "domain/ads/ad_load_service.h"
#include "domain/ads/full_screen_ad.h"
#include "infrastructure/ads/preloaded_full_screen_ads.h"

#include <functional>
#include <memory>
#include <optional>

class AdNetwork;
class AdPermissionService;
class AppConfigService;
class Completer;
class ConnectivityCheckerService;
class CoreAppsflyerAttribution;
class ErrorLogService;
class FullScreenAdStateService;
class LocalStorageService;

// Loads every ad kind from the network under the app's rules: ads switched on, a connection, the
// placement's remote switch and the ads consent. Keeps one preloaded banner for 55 minutes and
// runs the full-screen preloaders.
class AdmobLoadService : public AdLoadService {
    Q_OBJECT
public:
    // 3,300,000 ms is 55 minutes; an older cached banner is discarded before use.
    static constexpr qint64 bannerCacheLifetimeMs = 3'300'000;

    struct Collaborators {
        std::shared_ptr<AppConfigService> appConfig;
        std::shared_ptr<LocalStorageService> storage;
        std::shared_ptr<AdPermissionService> permission;
        // Held by reference, so the referenced object must outlive the service; registration
        // passes a process-wide instance.
        CoreAppsflyerAttribution& attribution;
        std::shared_ptr<ErrorLogService> errorLog;
        std::shared_ptr<ConnectivityCheckerService> connectivity;
        std::shared_ptr<FullScreenAdStateService> fullScreenState;
        std::shared_ptr<AdNetwork> network;
    };

    explicit AdmobLoadService(Collaborators collaborators);
    ~AdmobLoadService() override;

    void preloadBanner(int width) override;
    QCoro::Task<std::shared_ptr<BannerAd>> obtainBannerAd(int width) override;
    void clearPreloadedBanner() override;
    // Peeks at the cache without taking it or checking its age.
    std::shared_ptr<BannerAd> preloadedBanner() const override { return cachedBanner_; }
    QCoro::Task<> preloadFullScreenAds() override;
    QCoro::Task<bool> hasPreloadedAd(AdType type) override;
    QCoro::Task<std::shared_ptr<Ad>> loadAd(AdType type, AdLoadRequest request) override;

private:
    // A preload's requested width and the completer settled when it ends, failed if the request
    // throws.
    struct BannerPreload {
        int width = 0;
        std::shared_ptr<Completer> done;
    };

    bool adsTriggered() const;
    bool canPreloadBanner() const;
    QCoro::Task<> bringConsentUpToDate();
    QCoro::Task<bool> consentAllowsAds();

    QCoro::Task<std::shared_ptr<Ad>> loadNativeAd(AdLoadRequest request);
    QCoro::Task<std::shared_ptr<Ad>> loadInterstitialAd(AdLoadRequest request);
    QCoro::Task<std::shared_ptr<Ad>> loadAppOpenAd(AdLoadRequest request);
    QCoro::Task<std::shared_ptr<BannerAd>> requestBannerAd(int width, std::function<void()> onCloseAd);
    QCoro::Task<std::shared_ptr<FullScreenAd>> requestInterstitialAd();
    void attachFullScreenCallbacks(const std::shared_ptr<FullScreenAd>& ad, AdType type, const AdLoadRequest& request);
    void recordFullScreenAdImpression();
    void logRevenue(const QString& adFormat, const QString& adUnit, double valueMicros, const QString& currencyCode);
    void logError(std::exception_ptr error);

    QCoro::Task<> runBannerPreload(std::shared_ptr<BannerPreload> preload);
    void discardExpiredPreloadedBannerIfNeeded();
    void cachePreloadedBanner(std::shared_ptr<BannerAd> banner, int width);
    std::shared_ptr<BannerAd> consumePreloadedBanner(int width);

    QCoro::Task<> runFullScreenPreload(std::shared_ptr<Completer> done);
    QCoro::Task<> preloadFullScreenAdsOnce();
    QCoro::Task<> stopFullScreenPreloaders();
    PreloadedFullScreenAds& preloaded();

    Collaborators c_;
    // Built on first use by preloaded().
    std::unique_ptr<PreloadedFullScreenAds> preloaded_;
    // Non-null only while a full-screen preload run is in flight.
    std::shared_ptr<Completer> fullScreenRun_;
    std::shared_ptr<BannerAd> cachedBanner_;
    // Set and reset together with cachedBanner_ and cachedWidth_.
    std::optional<DateTime> cachedAt_;
    std::optional<int> cachedWidth_;
    // The in-flight banner preload; a preload compares itself with this to know whether it is
    // still current.
    std::shared_ptr<BannerPreload> bannerPreload_;
    // Incremented by every clearPreloadedBanner so waiters can detect a reset.
    int bannerGeneration_ = 0;
    // Cleared when the service goes, so callbacks of ads that outlive it do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

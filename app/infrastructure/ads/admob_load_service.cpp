/*
 * Loads banner, native, interstitial and app-open ads from the ad network only when there is a
 * connection, the stored "ads_triggered" flag is on, the placement's remote switch is on and
 * consent no longer has to be asked. preloadBanner runs at most one detached banner preload at a
 * time and caches its result with width and time. obtainBannerAd takes that cache, waits on an
 * in-flight preload of the same width, or requests a fresh banner. Full-screen ads come from a
 * lazily built PreloadedFullScreenAds, and concurrent preloadFullScreenAds calls share one run
 * through fullScreenRun_. Callbacks handed to ads hold a weak alive_ flag and skip service work
 * once the service is gone.
 */
#include "infrastructure/ads/admob_load_service.h"

#include "core/ads/ad_network.h"
#include "core/async/completer.h"
#include "core/async/start_detached.h"
#include "core/attribution/core_appsflyer_attribution.h"
#include "core/errors/stack_trace.h"
#include "core/time/clock.h"
#include "domain/ads/full_screen_ad_state_service.h"
#include "domain/config/app_config_service.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "domain/consent/ad_permission_service.h"
#include "domain/analytics/error_log_service.h"
#include "domain/preferences/local_storage_service.h"
#include "infrastructure/ads/ad_exception.h"
#include "infrastructure/ads/ad_revenue.h"
#include "infrastructure/ads/network_preloader_operations.h"

#include <QDebug>

namespace {

// Where a banner or native load stands: the listener settles it once.
struct ListenedLoad {
    // Completed by whichever of the loaded or failed listeners fires; the loading coroutine awaits
    // it and then reads error to tell the two outcomes apart.
    std::shared_ptr<Completer> done = std::make_shared<Completer>();
    // Set only by the failure listener, before done is completed.
    std::optional<AdError> error;
};

// Lets optional caller callbacks stay empty without a check at each call site.
void call(const std::function<void()>& callback) {
    if (callback)
        callback();
}

// Accepts a null pointer, as happens when a weak ad reference has expired or no preloaded ad was
// taken.
void dispose(const std::shared_ptr<Ad>& ad) {
    if (ad)
        ad->dispose();
}

}  // namespace

AdmobLoadService::AdmobLoadService(Collaborators collaborators) : c_(std::move(collaborators)) {}

// Flips the flag shared with callbacks still held by ads, so revenue and content callbacks stop
// touching this service.
AdmobLoadService::~AdmobLoadService() {
    *alive_ = false;
}

bool AdmobLoadService::adsTriggered() const {
    // A missing key counts as ads not yet switched on.
    return c_.storage->readBool(QStringLiteral("ads_triggered")).value_or(false);
}

bool AdmobLoadService::canPreloadBanner() const {
    // Both the banner switch and the ads flag are checked again when a preload finishes and before
    // a banner is handed out, since either may change meanwhile.
    return c_.appConfig->getBool(QStringLiteral("ad_banner_show")) && adsTriggered();
}

// Refreshes consent information only while consent still has to be asked; otherwise it does
// nothing.
QCoro::Task<> AdmobLoadService::bringConsentUpToDate() {
    const bool mustAsk = co_await c_.permission->hasToAskConsent();
    if (mustAsk)
        co_await c_.permission->updateConsentInformation();
}

// Ads are allowed exactly when consent no longer has to be asked.
QCoro::Task<bool> AdmobLoadService::consentAllowsAds() {
    const bool mustAsk = co_await c_.permission->hasToAskConsent();
    co_return !mustAsk;
}

QCoro::Task<std::shared_ptr<Ad>> AdmobLoadService::loadAd(AdType type, AdLoadRequest request) {
    const bool online = co_await c_.connectivity->hasConnection();
    // Offline or ads not switched on yields an empty pointer for every ad type, before any consent
    // work.
    if (!online || !adsTriggered())
        co_return std::shared_ptr<Ad>();
    co_await bringConsentUpToDate();
    if (type == AdType::interstitial || type == AdType::appOpen) {
        const bool allowed = co_await consentAllowsAds();
        // For full-screen types a refused consent also stops both preloaders, so they stop
        // fetching ads that could not be shown.
        if (!allowed) {
            co_await stopFullScreenPreloaders();
            co_return std::shared_ptr<Ad>();
        }
    }
    std::shared_ptr<Ad> ad;
    switch (type) {
    case AdType::banner:
        // This path bypasses the banner cache and uses the default width.
        ad = co_await requestBannerAd(defaultBannerWidth(), request.onCloseAd);
        break;
    case AdType::native:
        ad = co_await loadNativeAd(std::move(request));
        break;
    case AdType::interstitial:
        ad = co_await loadInterstitialAd(std::move(request));
        break;
    case AdType::appOpen:
        ad = co_await loadAppOpenAd(std::move(request));
        break;
    }
    co_return ad;
}

QCoro::Task<std::shared_ptr<Ad>> AdmobLoadService::loadNativeAd(AdLoadRequest request) {
    if (!c_.appConfig->getBool(QStringLiteral("ad_native_show")))
        co_return std::shared_ptr<Ad>();
    // Held by shared pointer so the listener lambdas keep the state alive on their own, whichever
    // of them runs.
    const auto load = std::make_shared<ListenedLoad>();
    const std::weak_ptr<bool> alive = alive_;
    AdListener listener;
    listener.onAdLoaded = [load] { load->done->complete(); };
    listener.onAdFailedToLoad = [load](AdError error) {
        load->error = std::move(error);
        load->done->complete();
    };
    listener.onAdClosed = request.onCloseAd;
    // Logs revenue only while the service still exists, checked through the weak alive flag.
    listener.onPaidEvent = [this, alive](double valueMicros, QString currencyCode) {
        if (alive.lock())
            logRevenue(QStringLiteral("native"), unitIdOf(AdType::native), valueMicros, currencyCode);
    };
    const std::shared_ptr<NativeAd> ad = c_.network->loadNativeAd(
        unitIdOf(AdType::native), request.nativeTemplateStyle.value_or(NativeTemplateStyle{}), listener);
    // Suspends until one of the listeners completes done; the result is read only after that.
    co_await Completer::future(load->done);
    if (load->error) {
        qDebug().noquote() << toString(AdType::native) + QStringLiteral(" failed to load: ") + load->error->describe();
        logError(std::make_exception_ptr(AdException(*load->error, QStringLiteral("NativeAd:"))));
        // A failed native ad is disposed before the empty result is returned.
        ad->dispose();
        co_return std::shared_ptr<Ad>();
    }
    co_return ad;
}

QCoro::Task<std::shared_ptr<Ad>> AdmobLoadService::loadInterstitialAd(AdLoadRequest request) {
    const bool masterSwitch = c_.appConfig->getBool(QStringLiteral("ad_interstitial_show"));
    // Needs the master switch and the placement switch looked up from request.source; a request
    // without a source gets no ad.
    if (!masterSwitch || !request.source || !c_.appConfig->getBool(remoteSwitchOf(*request.source)))
        co_return std::shared_ptr<Ad>();
    // Waits for the current or a new preload run so the preloaded pool is filled before taking
    // from it.
    co_await preloadFullScreenAds();
    std::shared_ptr<FullScreenAd> ad = co_await preloaded().take(AdType::interstitial);
    if (!ad)
        ad = co_await requestInterstitialAd();
    if (!ad)
        co_return std::shared_ptr<Ad>();
    const bool allowed = co_await consentAllowsAds();
    // Checked again after the awaits because the ads flag or consent may have changed; the fetched
    // ad is disposed if so.
    if (!adsTriggered() || !allowed) {
        ad->dispose();
        co_return std::shared_ptr<Ad>();
    }
    attachFullScreenCallbacks(ad, AdType::interstitial, request);
    co_return ad;
}

QCoro::Task<std::shared_ptr<Ad>> AdmobLoadService::loadAppOpenAd(AdLoadRequest request) {
    if (!c_.appConfig->getBool(QStringLiteral("ad_app_open_show"))) {
        // With the switch off the close callback runs, so the caller carries on as if the ad had
        // closed.
        call(request.onCloseAd);
        co_return std::shared_ptr<Ad>();
    }
    // App-open ads come only from the preloaded pool; there is no direct-request fallback.
    const std::shared_ptr<FullScreenAd> ad = co_await preloaded().take(AdType::appOpen);
    const bool allowed = co_await consentAllowsAds();
    if (!ad || !adsTriggered() || !allowed) {
        dispose(ad);
        // Every refusal here is reported to the caller as a load failure.
        call(request.onAdFailedToLoad);
        co_return std::shared_ptr<Ad>();
    }
    attachFullScreenCallbacks(ad, AdType::appOpen, request);
    co_return ad;
}

void AdmobLoadService::attachFullScreenCallbacks(const std::shared_ptr<FullScreenAd>& ad, AdType type,
                                                 const AdLoadRequest& request) {
    const std::weak_ptr<bool> alive = alive_;
    // The callbacks are stored on the ad itself, so they hold it weakly rather than keeping a
    // strong reference to their own owner.
    const std::weak_ptr<FullScreenAd> weakAd = ad;
    const QString unitId = ad->unitId();
    ad->setOnPaidEvent([this, alive, type, unitId](double valueMicros, QString currencyCode) {
        if (alive.lock())
            logRevenue(toString(type), unitId, valueMicros, currencyCode);
    });
    FullScreenContentCallback callback;
    // The impression is recorded and the type marked as showing only while the service lives, but
    // the caller's callback runs either way.
    callback.onAdImpression = [this, alive, type, onImpression = request.onAdImpression] {
        if (alive.lock()) {
            recordFullScreenAdImpression();
            c_.fullScreenState->setShowingAd(type);
        }
        call(onImpression);
    };
    // Dismissal clears the showing state, disposes the ad, then lets the caller react.
    callback.onAdDismissedFullScreenContent = [this, alive, weakAd, onClose = request.onCloseAd] {
        if (alive.lock())
            c_.fullScreenState->setShowingAd(std::nullopt);
        dispose(weakAd.lock());
        call(onClose);
    };
    callback.onAdFailedToShowFullScreenContent = [this, alive, weakAd,
                                                  onFailedToShow = request.onAdFailedToShow](AdError error) {
        if (alive.lock()) {
            c_.fullScreenState->setShowingAd(std::nullopt);
            logError(std::make_exception_ptr(AdException(error)));
        }
        dispose(weakAd.lock());
        call(onFailedToShow);
    };
    ad->setFullScreenContentCallback(std::move(callback));
}

void AdmobLoadService::recordFullScreenAdImpression() {
    // Written to memory for immediate reads and to storage in the background; app-open spacing
    // reads this key back.
    const Value now(Clock::current().now().millisecondsSinceEpoch());
    const QString key = QStringLiteral("last_fullscreen_ad_shown_at");
    c_.storage->writeInMemory(key, now);
    startDetached(c_.storage->write(key, now));
}

QCoro::Task<std::shared_ptr<FullScreenAd>> AdmobLoadService::requestInterstitialAd() {
    const FullScreenAdLoad load = co_await c_.network->loadInterstitialAd(unitIdOf(AdType::interstitial));
    if (!load.ad) {
        // A failed load without an error is logged with a default AdError.
        logError(std::make_exception_ptr(AdException(load.error.value_or(AdError{}))));
        co_return std::shared_ptr<FullScreenAd>();
    }
    co_return load.ad;
}

QCoro::Task<std::shared_ptr<BannerAd>> AdmobLoadService::requestBannerAd(int width, std::function<void()> onCloseAd) {
    const bool online = co_await c_.connectivity->hasConnection();
    if (!online || !adsTriggered() || !c_.appConfig->getBool(QStringLiteral("ad_banner_show")))
        co_return std::shared_ptr<BannerAd>();
    co_await bringConsentUpToDate();
    const std::optional<AdSize> size = co_await c_.network->largeAnchoredAdaptiveBannerSize(width);
    // No adaptive size for this width means no banner.
    if (!size)
        co_return std::shared_ptr<BannerAd>();
    const auto load = std::make_shared<ListenedLoad>();
    const std::weak_ptr<bool> alive = alive_;
    const QString unitId = unitIdOf(AdType::banner);
    AdListener listener;
    listener.onAdLoaded = [load] { load->done->complete(); };
    listener.onAdFailedToLoad = [load](AdError error) {
        load->error = std::move(error);
        load->done->complete();
    };
    listener.onAdClosed = std::move(onCloseAd);
    listener.onPaidEvent = [this, alive, unitId](double valueMicros, QString currencyCode) {
        if (alive.lock())
            logRevenue(QStringLiteral("banner"), unitId, valueMicros, currencyCode);
    };
    const std::shared_ptr<BannerAd> banner = c_.network->loadBannerAd(unitId, *size, listener);
    // The banner object exists before loading finishes; it is returned or disposed only after the
    // listener settles.
    co_await Completer::future(load->done);
    if (load->error) {
        qDebug().noquote() << QStringLiteral("Ad: ") + unitId + QStringLiteral(" ---- error: ") + load->error->describe();
        qDebug().noquote() << QStringLiteral("Error ") + load->error->message;
        qDebug().noquote() << QStringLiteral("Error code: ") + QString::number(load->error->code);
        qDebug().noquote() << QStringLiteral("Error ") + load->error->domain;
        logError(std::make_exception_ptr(AdException(*load->error)));
        banner->dispose();
        co_return std::shared_ptr<BannerAd>();
    }
    co_return banner;
}

void AdmobLoadService::logRevenue(const QString& adFormat, const QString& adUnit, double valueMicros,
                                  const QString& currencyCode) {
    // Non-positive values are skipped; for example 2500 micros becomes 0.0025, which is logged.
    if (valueMicros / 1'000'000.0 <= 0)
        return;
    startDetached(c_.attribution.logEvent(QStringLiteral("rs_ad_revenue"),
                                          buildAppsFlyerRsAdRevenueEventValues(adFormat, adUnit, valueMicros, currencyCode)));
}

void AdmobLoadService::logError(std::exception_ptr error) {
    startDetached(c_.errorLog->logError(std::move(error), StackTrace::current()));
}

void AdmobLoadService::discardExpiredPreloadedBannerIfNeeded() {
    if (!cachedBanner_)
        return;
    const qint64 now = Clock::current().now().millisecondsSinceEpoch();
    // A banner with no timestamp, or older than bannerCacheLifetimeMs, is dropped; at 3,300,001 ms
    // of age it is cleared.
    if (!cachedAt_ || now - cachedAt_->millisecondsSinceEpoch() > bannerCacheLifetimeMs)
        clearPreloadedBanner();
}

void AdmobLoadService::clearPreloadedBanner() {
    // The bumped generation tells obtainBannerAd waiters the cache was reset, and dropping
    // bannerPreload_ makes the running preload dispose its result instead of caching it.
    ++bannerGeneration_;
    bannerPreload_.reset();
    cachedAt_.reset();
    cachedWidth_.reset();
    // The field is emptied before disposal, so the cache never points at a disposed banner.
    const std::shared_ptr<BannerAd> banner = std::exchange(cachedBanner_, nullptr);
    dispose(banner);
    Q_EMIT preloadedBannerChanged();
}

void AdmobLoadService::cachePreloadedBanner(std::shared_ptr<BannerAd> banner, int width) {
    cachedAt_ = Clock::current().now();
    cachedWidth_ = width;
    cachedBanner_ = std::move(banner);
    Q_EMIT preloadedBannerChanged();
}

std::shared_ptr<BannerAd> AdmobLoadService::consumePreloadedBanner(int width) {
    discardExpiredPreloadedBannerIfNeeded();
    // The cache is emptied even on a width mismatch: with 320 cached and 360 asked, the banner is
    // disposed and null returned.
    std::shared_ptr<BannerAd> banner = std::exchange(cachedBanner_, nullptr);
    cachedAt_.reset();
    cachedWidth_.reset();
    if (!banner)
        return banner;
    // The signal is emitted only when a banner was actually taken out.
    Q_EMIT preloadedBannerChanged();
    if (banner->size().width != width) {
        banner->dispose();
        return nullptr;
    }
    return banner;
}

void AdmobLoadService::preloadBanner(int width) {
    if (!canPreloadBanner())
        return;
    discardExpiredPreloadedBannerIfNeeded();
    // A cached banner of another width is replaced by a preload at the new width.
    if (cachedBanner_ && cachedWidth_ != width)
        clearPreloadedBanner();
    // At most one cached or in-flight banner is kept.
    if (cachedBanner_ || bannerPreload_)
        return;
    bannerPreload_ = std::make_shared<BannerPreload>(BannerPreload{width, std::make_shared<Completer>()});
    startDetached(runBannerPreload(bannerPreload_));
}

QCoro::Task<> AdmobLoadService::runBannerPreload(std::shared_ptr<BannerPreload> preload) {
    std::shared_ptr<BannerAd> banner;
    try {
        banner = co_await requestBannerAd(preload->width, nullptr);
    } catch (...) {
        // Clears the slot only if this is still the current preload; the failure also reaches
        // obtainBannerAd waiters through done.
        if (bannerPreload_ == preload)
            bannerPreload_.reset();
        logError(std::current_exception());
        preload->done->fail(std::current_exception());
        co_return;
    }
    // A preload superseded by a clear or a newer preload throws its banner away.
    if (bannerPreload_ != preload) {
        dispose(banner);
    } else {
        bannerPreload_.reset();
        // Settings may have changed during the load, and an already cached banner wins over the
        // new one.
        if (!canPreloadBanner())
            dispose(banner);
        else if (banner && !cachedBanner_)
            cachePreloadedBanner(banner, preload->width);
        else
            dispose(banner);
    }
    // Waiters are woken only after the cache is updated, so their consumePreloadedBanner call sees
    // the result.
    preload->done->complete();
}

QCoro::Task<std::shared_ptr<BannerAd>> AdmobLoadService::obtainBannerAd(int width) {
    if (!canPreloadBanner())
        co_return std::shared_ptr<BannerAd>();
    std::shared_ptr<BannerAd> banner = consumePreloadedBanner(width);
    if (banner)
        co_return banner;
    const std::shared_ptr<BannerPreload> preload = bannerPreload_;
    // Only an in-flight preload of the same width is awaited; any other case requests directly.
    if (preload && preload->width == width) {
        // Snapshot taken to detect a clearPreloadedBanner that happens while waiting.
        const int generation = bannerGeneration_;
        try {
            co_await Completer::future(preload->done);
        } catch (...) {
            // A failed preload yields no banner, with no fallback request.
            co_return std::shared_ptr<BannerAd>();
        }
        if (generation != bannerGeneration_ || !canPreloadBanner())
            co_return std::shared_ptr<BannerAd>();
        co_return consumePreloadedBanner(width);
    }
    banner = co_await requestBannerAd(width, nullptr);
    co_return banner;
}

PreloadedFullScreenAds& AdmobLoadService::preloaded() {
    // Created on first use, sharing the collaborator network.
    if (!preloaded_)
        preloaded_ = std::make_unique<PreloadedFullScreenAds>(std::make_shared<NetworkPreloaderOperations>(c_.network));
    return *preloaded_;
}

QCoro::Task<> AdmobLoadService::preloadFullScreenAds() {
    // A new run starts only when none is in flight; later callers await the same completer.
    std::shared_ptr<Completer> run = fullScreenRun_;
    if (!run) {
        run = std::make_shared<Completer>();
        fullScreenRun_ = run;
        startDetached(runFullScreenPreload(run));
    }
    co_await Completer::future(run);
}

QCoro::Task<> AdmobLoadService::runFullScreenPreload(std::shared_ptr<Completer> done) {
    try {
        co_await preloadFullScreenAdsOnce();
    } catch (...) {
        logError(std::current_exception());
    }
    // The slot is cleared before completion so later calls start a fresh run, and only if no newer
    // run has replaced it.
    if (fullScreenRun_ == done)
        fullScreenRun_.reset();
    done->complete();
}

QCoro::Task<> AdmobLoadService::preloadFullScreenAdsOnce() {
    const bool online = co_await c_.connectivity->hasConnection();
    if (!adsTriggered() || !online) {
        co_await stopFullScreenPreloaders();
        co_return;
    }
    co_await bringConsentUpToDate();
    const bool allowed = co_await consentAllowsAds();
    if (!allowed) {
        co_await stopFullScreenPreloaders();
        co_return;
    }
    // Consent is checked again before each type because it may change while the previous type was
    // awaited; a failure for one type is logged and the loop goes on.
    for (const AdType type : {AdType::appOpen, AdType::interstitial}) {
        try {
            const bool stillAllowed = co_await consentAllowsAds();
            if (!stillAllowed) {
                co_await stopFullScreenPreloaders();
                co_return;
            }
            const QString remoteSwitch =
                type == AdType::appOpen ? QStringLiteral("ad_app_open_show") : QStringLiteral("ad_interstitial_show");
            if (c_.appConfig->getBool(remoteSwitch))
                co_await preloaded().start(type);
            else
                co_await preloaded().stop(type);
        } catch (...) {
            logError(std::current_exception());
        }
    }
}

QCoro::Task<> AdmobLoadService::stopFullScreenPreloaders() {
    co_await preloaded().stop(AdType::appOpen);
    co_await preloaded().stop(AdType::interstitial);
}

QCoro::Task<bool> AdmobLoadService::hasPreloadedAd(AdType type) {
    const bool allowed = co_await consentAllowsAds();
    // Ads off or refused consent stops the preloaders and reports no ad.
    if (!adsTriggered() || !allowed) {
        co_await stopFullScreenPreloaders();
        co_return false;
    }
    const bool available = co_await preloaded().available(type);
    co_return available;
}

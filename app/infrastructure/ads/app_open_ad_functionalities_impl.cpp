/*
 * Decides whether to show an app-open ad at start-up and on resume. loadOpenAd shares one
 * preparation among callers, preloading full-screen ads and reporting whether an app-open ad is
 * ready. handleAppResume lets one resume run at a time, checks the switch and eligibility, then
 * feeds time away, spacing since the last full-screen ad and readiness to getNotShownReason and
 * logs the reason when no ad is shown. showing_ and shownAd_ track the displayed ad until it is
 * dismissed or fails, and callbacks check a weak alive_ flag first.
 */
#include "infrastructure/ads/app_open_ad_functionalities_impl.h"

#include "core/async/completer.h"
#include "core/async/start_detached.h"
#include "core/errors/stack_trace.h"
#include "core/time/clock.h"
#include "core/values/outside_number.h"
#include "domain/ads/ad_load_service.h"
#include "domain/ads/ad_trigger_service.h"
#include "domain/ads/full_screen_ad.h"
#include "domain/ads/full_screen_ad_state_service.h"
#include "domain/analytics/analytics_service.h"
#include "domain/analytics/error_log_service.h"
#include "domain/config/app_config_service.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "domain/preferences/local_storage_service.h"

#include <QTimer>

#include <algorithm>

namespace {

const QString appOpenShowKey = QStringLiteral("ad_app_open_show");

}  // namespace

// The order picks which reason is reported; for example 20,000 ms away with a 30,000 ms minimum
// gives shortTimeAway even if no ad is ready, and with no last ad the spacing check is skipped.
std::optional<AppOpenAdNotShownReason> AppOpenAdFunctionalitiesImpl::getNotShownReason(
    bool otherAdShowing, qint64 timeAwayMs, qint64 minTimeAwayMs, std::optional<qint64> sinceLastAdMs,
    qint64 minTimeBetweenAdsMs, bool adReady) {
    if (otherAdShowing)
        return AppOpenAdNotShownReason::otherAdShowing;
    if (timeAwayMs < minTimeAwayMs)
        return AppOpenAdNotShownReason::shortTimeAway;
    if (sinceLastAdMs && *sinceLastAdMs < minTimeBetweenAdsMs)
        return AppOpenAdNotShownReason::tooSoonSinceLastAd;
    if (!adReady)
        return AppOpenAdNotShownReason::noAdLoaded;
    return std::nullopt;
}

AppOpenAdFunctionalitiesImpl::AppOpenAdFunctionalitiesImpl(Collaborators collaborators)
    : c_(std::move(collaborators)) {}

AppOpenAdFunctionalitiesImpl::~AppOpenAdFunctionalitiesImpl() {
    *alive_ = false;
}

QCoro::Task<bool> AppOpenAdFunctionalitiesImpl::shouldShowOpenAd() {
    // Remote switch first, then connectivity, then whether ads are switched on.
    if (!c_.appConfig->getBool(appOpenShowKey))
        co_return false;
    const bool online = co_await c_.connectivity->hasConnection();
    co_return online && c_.adTrigger->isAdTriggered();
}

QCoro::Task<bool> AppOpenAdFunctionalitiesImpl::loadOpenAd() {
    // Marks start-up loading as done; resumes before this are ignored.
    started_ = true;
    std::shared_ptr<Preparation> preparation = preparation_;
    // Callers arriving while a preparation runs await the same result.
    if (!preparation) {
        preparation = std::make_shared<Preparation>(Preparation{std::make_shared<Completer>()});
        preparation_ = preparation;
        startDetached(prepareOpenAd(preparation));
    }
    co_await Completer::future(preparation->done);
    co_return preparation->ready;
}

QCoro::Task<> AppOpenAdFunctionalitiesImpl::prepareOpenAd(std::shared_ptr<Preparation> preparation) {
    bool ready = false;
    try {
        const bool eligible = co_await shouldShowOpenAd();
        if (eligible) {
            co_await c_.adLoad->preloadFullScreenAds();
            ready = co_await c_.adLoad->hasPreloadedAd(AdType::appOpen);
        }
    } catch (...) {
        startDetached(c_.errorLog->logError(std::current_exception(), StackTrace::current()));
    }
    // Cleared before completion so a later call starts a fresh preparation, and only if no newer
    // one replaced it.
    if (preparation_ == preparation)
        preparation_.reset();
    preparation->ready = ready;
    preparation->done->complete();
}

QCoro::Task<> AppOpenAdFunctionalitiesImpl::handleAppResume(DateTime wentToBackgroundAt,
                                                            bool fullScreenAdWasShowing) {
    // Drops resumes that arrive while one is running; the flag is reset on both paths so an
    // exception cannot block later resumes.
    if (!started_ || resuming_)
        co_return;
    resuming_ = true;
    try {
        co_await resume(wentToBackgroundAt, fullScreenAdWasShowing);
    } catch (...) {
        resuming_ = false;
        throw;
    }
    resuming_ = false;
}

QCoro::Task<> AppOpenAdFunctionalitiesImpl::resume(DateTime wentToBackgroundAt, bool fullScreenAdWasShowing) {
    if (!c_.appConfig->getBool(appOpenShowKey)) {
        // Even with the switch off the preload run proceeds, and that run stops the app-open
        // preloader.
        startDetached(c_.adLoad->preloadFullScreenAds());
        co_await logNotShown(AppOpenAdNotShownReason::flagOff);
        co_return;
    }
    const bool eligible = co_await shouldShowOpenAd();
    if (!eligible) {
        co_await logNotShown(AppOpenAdNotShownReason::notEligible);
        co_return;
    }
    const DateTime now = Clock::current().now();
    // Negative remote values are clamped to zero before conversion.
    const qint64 minTimeAwayMs = OutsideNumber::secondsToMilliseconds(
        std::max<qint64>(0, c_.appConfig->getInt(QStringLiteral("ad_app_open_min_time_away"))));
    const qint64 minTimeBetweenMs = OutsideNumber::secondsToMilliseconds(
        std::max<qint64>(0, c_.appConfig->getInt(QStringLiteral("ad_app_open_min_time_between_ads"))));
    // Counts an ad the caller saw showing when the app went away as well as one the state service
    // still reports.
    const bool otherAdShowing = fullScreenAdWasShowing || c_.fullScreenState->showingAd().has_value();
    const qint64 timeAway = now.millisecondsSinceEpoch() - wentToBackgroundAt.millisecondsSinceEpoch();
    std::optional<qint64> sinceLastAd;
    if (const std::optional<DateTime> lastShown = lastFullscreenAdShownAt())
        sinceLastAd = now.millisecondsSinceEpoch() - lastShown->millisecondsSinceEpoch();
    const bool ready = co_await c_.adLoad->hasPreloadedAd(AdType::appOpen);
    const std::optional<AppOpenAdNotShownReason> reason =
        getNotShownReason(otherAdShowing, timeAway, minTimeAwayMs, sinceLastAd, minTimeBetweenMs, ready);
    if (reason) {
        co_await logNotShown(*reason);
        if (*reason == AppOpenAdNotShownReason::noAdLoaded)
            startDetached(loadOpenAd());
        co_return;
    }
    co_await showOpenAd(true);
}

std::optional<DateTime> AppOpenAdFunctionalitiesImpl::lastFullscreenAdShownAt() const {
    // A missing or non-positive stored value means no ad has been recorded.
    const qint64 stored = c_.storage->readInt(QStringLiteral("last_fullscreen_ad_shown_at")).value_or(0);
    if (stored <= 0)
        return std::nullopt;
    return DateTime::fromMillisecondsSinceEpoch(stored);
}

QCoro::Task<> AppOpenAdFunctionalitiesImpl::showOpenAd(bool preventOverlay) {
    const bool eligible = co_await shouldShowOpenAd();
    if (!eligible) {
        if (preventOverlay)
            co_await logNotShown(AppOpenAdNotShownReason::notEligible);
        co_return;
    }
    const bool otherAd = c_.fullScreenState->showingAd().has_value();
    // showing_ prevents a second ad; without preventOverlay another showing ad does not block and
    // nothing is logged.
    if (showing_ || (preventOverlay && otherAd)) {
        if (preventOverlay && otherAd)
            co_await logNotShown(AppOpenAdNotShownReason::otherAdShowing);
        co_return;
    }
    co_await showLoadedOpenAd(preventOverlay);
}

QCoro::Task<> AppOpenAdFunctionalitiesImpl::showLoadedOpenAd(bool preventOverlay) {
    const std::weak_ptr<bool> alive = alive_;
    std::shared_ptr<FullScreenAd> ad;
    try {
        AdLoadRequest request;
        request.onAdFailedToShow = [this, alive] {
            if (alive.lock())
                onAppOpenAdFailedToShow();
        };
        request.onAdImpression = [this, alive] {
            if (alive.lock())
                startDetached(c_.analytics->logEvent(QStringLiteral("app_open_ad_shown")));
        };
        request.onCloseAd = [this, alive] {
            if (alive.lock())
                onAppOpenAdDismissed();
        };
        const std::shared_ptr<Ad> loaded = co_await c_.adLoad->loadAd(AdType::appOpen, request);
        // An empty result or a non-full-screen ad counts as none loaded.
        ad = std::dynamic_pointer_cast<FullScreenAd>(loaded);
        if (!ad) {
            if (preventOverlay)
                co_await logNotShown(AppOpenAdNotShownReason::noAdLoaded);
            co_return;
        }
        const bool stillEligible = co_await shouldShowOpenAd();
        // Rechecked after the load await, since state may have changed; the unused ad is disposed.
        if (!stillEligible || showing_ || (preventOverlay && c_.fullScreenState->showingAd().has_value())) {
            ad->dispose();
            co_return;
        }
        // Set before show so callbacks fired during show find the ad marked as showing.
        showing_ = true;
        shownAd_ = ad;
        c_.fullScreenState->setShowingAd(AdType::appOpen);
        co_await ad->show();
    } catch (...) {
        startDetached(c_.errorLog->logError(std::current_exception(), StackTrace::current()));
        // State is undone only if it was set; earlier failures are just logged.
        if (showing_) {
            if (ad)
                ad->dispose();
            onAppOpenAdFailedToShow();
        }
    }
}

void AppOpenAdFunctionalitiesImpl::onAppOpenAdDismissed() {
    // Makes repeated or late callbacks no-ops once the ad is no longer marked as showing.
    if (!showing_)
        return;
    showing_ = false;
    c_.fullScreenState->setShowingAd(std::nullopt);
    releaseShownAd();
}

void AppOpenAdFunctionalitiesImpl::onAppOpenAdFailedToShow() {
    // Same reset as dismissal, plus a failedToShow log.
    if (!showing_)
        return;
    showing_ = false;
    c_.fullScreenState->setShowingAd(std::nullopt);
    releaseShownAd();
    startDetached(logNotShown(AppOpenAdNotShownReason::failedToShow));
}

void AppOpenAdFunctionalitiesImpl::releaseShownAd() {
    // Its end is reported from inside the ad, so it is let go from the event loop.
    if (shownAd_)
        QTimer::singleShot(0, [kept = std::move(shownAd_)] {});
    shownAd_.reset();
}

QCoro::Task<> AppOpenAdFunctionalitiesImpl::logNotShown(AppOpenAdNotShownReason reason) {
    const QString event = QStringLiteral("app_open_ad_not_shown");
    ValueMap parameters;
    // The reason is sent as its string form under "reason".
    parameters.insert(QStringLiteral("reason"), toString(reason));
    co_await c_.analytics->logEvent(event, parameters);
}

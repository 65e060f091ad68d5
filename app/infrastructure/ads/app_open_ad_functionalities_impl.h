/*
 * Declares the app-open ad implementation, which gets every service it uses in one Collaborators
 * bundle of shared pointers. The static getNotShownReason decides from plain flags and millisecond
 * counts alone, so it can be evaluated without any service or instance. An instance keeps its
 * progress in three flags and in a shared Preparation record that pairs a Completer with a
 * readiness flag. That record is handed by shared pointer to prepareOpenAd, so the instance and
 * the running preparation hold the same record.
 */
#pragma once

#include "domain/ads/app_open_ad_functionalities.h"
#include "domain/ads/app_open_ad_not_shown_reason.h"

#include <memory>
#include <optional>

class AdLoadService;
class AdTriggerService;
class AnalyticsService;
class AppConfigService;
class Completer;
class ConnectivityCheckerService;
class ErrorLogService;
class FullScreenAd;
class FullScreenAdStateService;
class LocalStorageService;

// Prepares app-open ads after start and decides on every return to the foreground whether one is
// shown, logging why when it is not. Times come from the app's clock.
class AppOpenAdFunctionalitiesImpl : public AppOpenAdFunctionalities {
public:
    // Every collaborator is held by shared pointer, so the instance shares ownership of each
    // service with the code that built it.
    struct Collaborators {
        std::shared_ptr<AppConfigService> appConfig;
        std::shared_ptr<ConnectivityCheckerService> connectivity;
        std::shared_ptr<AdTriggerService> adTrigger;
        std::shared_ptr<AdLoadService> adLoad;
        std::shared_ptr<FullScreenAdStateService> fullScreenState;
        std::shared_ptr<AnalyticsService> analytics;
        std::shared_ptr<ErrorLogService> errorLog;
        std::shared_ptr<LocalStorageService> storage;
    };

    // The first reason that holds, in the order the checks are made.
    static std::optional<AppOpenAdNotShownReason> getNotShownReason(bool otherAdShowing, qint64 timeAwayMs,
                                                                    qint64 minTimeAwayMs,
                                                                    std::optional<qint64> sinceLastAdMs,
                                                                    qint64 minTimeBetweenAdsMs, bool adReady);

    explicit AppOpenAdFunctionalitiesImpl(Collaborators collaborators);
    ~AppOpenAdFunctionalitiesImpl() override;

    QCoro::Task<bool> loadOpenAd() override;
    QCoro::Task<> handleAppResume(DateTime wentToBackgroundAt, bool fullScreenAdWasShowing) override;
    QCoro::Task<> showOpenAd(bool preventOverlay = false) override;
    QCoro::Task<bool> shouldShowOpenAd() override;

private:
    // Shared by the instance and a running prepareOpenAd through the same shared pointer; ready
    // starts false.
    struct Preparation {
        std::shared_ptr<Completer> done;
        bool ready = false;
    };

    QCoro::Task<> prepareOpenAd(std::shared_ptr<Preparation> preparation);
    QCoro::Task<> resume(DateTime wentToBackgroundAt, bool fullScreenAdWasShowing);
    QCoro::Task<> showLoadedOpenAd(bool preventOverlay);
    QCoro::Task<> logNotShown(AppOpenAdNotShownReason reason);
    std::optional<DateTime> lastFullscreenAdShownAt() const;
    void onAppOpenAdDismissed();
    void onAppOpenAdFailedToShow();
    void releaseShownAd();

    Collaborators c_;
    // All three progress flags are false at construction.
    bool started_ = false;
    bool resuming_ = false;
    bool showing_ = false;
    // An empty shared pointer at construction.
    std::shared_ptr<Preparation> preparation_;
    // The ad on screen, kept until it has ended.
    std::shared_ptr<FullScreenAd> shownAd_;
    // A heap flag that starts true; being shared, a copy of the pointer can outlive the instance
    // that made it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

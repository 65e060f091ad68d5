/*
 * Runs each launch's bookkeeping after the opt-in prompt: the first-launch event, the session
 * event and count, and the ad triggers with preloading. It then stores the installation token as
 * an Amplitude property. Both property setters run detached, so a refusal from Amplitude does not
 * stop the launch.
 */
#include "application/shell/startup_service.h"

#include "core/analytics/core_amplitude_analytics.h"
#include "core/async/start_detached.h"

namespace {

// Amplitude refuses user properties until its client is built (a failed start-up wave leaves it
// unbuilt); that refusal is logged and the launch's bookkeeping goes on.
QCoro::Task<> setDefaultAdTriggered(CoreAmplitudeAnalytics& amplitude) {
    amplitude.setUpDefaultAdTriggeredProperty();
    co_return;
}

QCoro::Task<> setInstallationToken(CoreAmplitudeAnalytics& amplitude, QString token) {
    amplitude.setUpFirebaseInstallationTokenProperty(token);
    co_return;
}

}  // namespace

QCoro::Task<> StartupService::execute() {
    co_await startAttribution();

    // Read before increaseSession, so 0 means no earlier launch has been counted.
    if (c_.sessionStorage->currentSession() == 0) {
        co_await c_.analytics->logEvent(QStringLiteral("open_app_first_time"));
        startDetached(setDefaultAdTriggered(c_.amplitude));
    }
    co_await c_.analytics->logEvent(QStringLiteral("start_session"));
    co_await c_.sessionStorage->increaseSession();
    co_await c_.sessionStorage->resetSessionFlags();

    c_.adTrigger->initValue();
    co_await c_.adTrigger->incrementAdTriggerCount(AdTriggers::startSession);
    if (c_.adTrigger->isAdTriggered()) {
        c_.adLoad->preloadBanner(AdLoadService::defaultBannerWidth());
        startDetached(c_.adLoad->preloadFullScreenAds());
    }

    const std::optional<QString> token = co_await c_.installations.getInstallationToken();
    // When no token comes back, the text "No valid token" is recorded in its place.
    startDetached(setInstallationToken(c_.amplitude, token.value_or(QStringLiteral("No valid token"))));
}

QCoro::Task<> StartupService::startAttribution() {
    // The opt-in modal is awaited, so attribution starts only after the user has answered it.
    // Attribution itself is not awaited.
    const bool showModal = co_await c_.optInSession->shouldShowNativeModal();
    if (showModal)
        co_await c_.optInSession->showNativeModal();
    startDetached(c_.coreStartup.startAttribution());
}

#include "application/shell/startup_service.h"

#include "core/async/start_detached.h"

QCoro::Task<> StartupService::execute() {
    co_await startAttribution();

    if (c_.sessionStorage->currentSession() == 0) {
        co_await c_.analytics->logEvent(QStringLiteral("open_app_first_time"));
        c_.amplitude.setUpDefaultAdTriggeredProperty();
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
    c_.amplitude.setUpFirebaseInstallationTokenProperty(token.value_or(QStringLiteral("No valid token")));
}

QCoro::Task<> StartupService::startAttribution() {
    const bool showModal = co_await c_.optInSession->shouldShowNativeModal();
    if (showModal)
        co_await c_.optInSession->showNativeModal();
    startDetached(c_.coreStartup.startAttribution());
}

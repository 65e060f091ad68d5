/*
 * Picks the launch's first route from the consent service, the session count and a remote flag.
 */
#include "application/shell/startup_router_service.h"

QCoro::Task<FirstRoute> StartupRouterService::execute(bool comeFromOnboard) {
    const bool consentDue = co_await dma_->shouldShowDmaScreen();
    // Already counting this launch: 1 on the first.
    const qint64 session = sessionStorage_->currentSession();
    // Consent is checked first, so it is shown even on a first launch that would otherwise get the
    // onboarding.
    if (consentDue)
        co_return FirstRoute{QStringLiteral("/dma"), {}};
    if (appConfig_->getBool(QStringLiteral("show_onboarding_slides")) && session <= 1 && !comeFromOnboard)
        co_return FirstRoute{QStringLiteral("/onboarding_screen"), {}};
    co_return FirstRoute{QStringLiteral("/camera"), {}};
}

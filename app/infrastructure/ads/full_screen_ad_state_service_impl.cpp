/*
 * Logs the abandonment of the full-screen ad on screen and flushes analytics, with running_
 * blocking overlap; both fields are reset whether the logging succeeds or throws.
 */
#include "infrastructure/ads/full_screen_ad_state_service_impl.h"

QCoro::Task<> FullScreenAdStateServiceImpl::execute() {
    if (running_ || !showing_)
        co_return;
    running_ = true;
    const QString event = *showing_ == AdType::appOpen ? QStringLiteral("app_open_ad_abandoned")
                                                       : QStringLiteral("interstitial_ad_abandoned");
    try {
        co_await analytics_->logEvent(event);
        co_await analytics_->flush();
    } catch (...) {
        showing_.reset();
        running_ = false;
        throw;
    }
    showing_.reset();
    running_ = false;
}

/*
 * Decides when ads start. Each call to incrementAdTriggerCount raises a stored session count. Once
 * the count reaches the remote threshold and consent need not be asked, triggerAds stores the
 * triggered flag, updates analytics and the notifier, and preloads the banner and full-screen ads.
 * The stored flag is read at construction and by initValue, and once it is set, later calls skip
 * all further checks.
 */
#include "infrastructure/ads/ad_trigger_service_impl.h"

#include "core/async/start_detached.h"
#include "domain/ads/ad_load_service.h"
#include "domain/analytics/analytics_service.h"
#include "domain/config/app_config_service.h"
#include "domain/consent/ad_permission_service.h"
#include "domain/preferences/local_storage_service.h"

namespace {

const QString adsTriggeredKey = QStringLiteral("ads_triggered");
const QString thresholdKey = QStringLiteral("ad_trigger_start_session");

}  // namespace

AdTriggerServiceImpl::AdTriggerServiceImpl(Collaborators collaborators) : c_(std::move(collaborators)) {
    setAdTriggeredNotifier(isAdTriggered());
}

void AdTriggerServiceImpl::initValue() {
    setAdTriggeredNotifier(isAdTriggered());
}

bool AdTriggerServiceImpl::isAdTriggered() const {
    return c_.storage->readBool(adsTriggeredKey).value_or(false);
}

QCoro::Task<> AdTriggerServiceImpl::incrementAdTriggerCount(AdTriggers) {
    const QString countKey = QStringLiteral("ad_start_session_count");
    // The counter is written before any early return, so it grows on every call, even after ads
    // are triggered.
    const qint64 count = c_.storage->readCounter(countKey) + 1;
    co_await c_.storage->write(countKey, Value(count));
    if (isAdTriggered())
        co_return;
    // A threshold of -1 turns triggering off. With a threshold of 3 and a counter starting at 0,
    // the third call triggers.
    if (c_.appConfig->getInt(thresholdKey) == -1)
        co_return;
    if (count < c_.appConfig->getInt(thresholdKey))
        co_return;
    // Consent information is refreshed before asking whether consent is still needed. While it is,
    // ads are not triggered, and the next call checks again.
    co_await c_.permission->updateConsentInformation();
    const bool mustAsk = co_await c_.permission->hasToAskConsent();
    if (mustAsk)
        co_return;
    co_await triggerAds();
}

QCoro::Task<> AdTriggerServiceImpl::triggerAds() {
    co_await c_.storage->write(adsTriggeredKey, Value(true));
    c_.analytics->setUpAdTriggeredProperty();
    setAdTriggeredNotifier(true);
    c_.adLoad->preloadBanner(AdLoadService::defaultBannerWidth());
    // Full-screen preloading is started detached, so triggerAds does not wait for it to finish.
    startDetached(c_.adLoad->preloadFullScreenAds());
}

/*
 * Decides whether the DMA consent screen is due and records the user's acceptance.
 */
#include "infrastructure/consent/dma_screen_service.h"

#include "core/analytics/core_firebase_analytics.h"
#include "core/async/start_detached.h"
#include "core/consent/eea_region_bridge.h"
#include "domain/analytics/attribution_service.h"
#include "domain/config/app_config_service.h"
#include "domain/preferences/local_storage_service.h"

namespace {

const QString userAcceptedDmaKey = QStringLiteral("user_accepted_dma");

}  // namespace

QCoro::Task<bool> DmaScreenService::shouldShowDmaScreen() {
    // The checks run in order: the remote switch first, then the stored acceptance, then the
    // region lookup.
    if (!appConfig_->getBool(QStringLiteral("show_dma_dialog")))
        co_return false;
    if (storage_->readBool(userAcceptedDmaKey).value_or(false))
        co_return false;
    const EeaRegion region = co_await EeaRegionBridge::instance().userIsFromEEA();
    // Outside the EEA the user is recorded as accepted and no screen is shown. Any other region
    // result is reported as not accepted and subject to GDPR, and the screen is shown.
    if (region == EeaRegion::outside) {
        sendDmaAcceptance(true, false);
        co_return false;
    }
    sendDmaAcceptance(false, true);
    co_return true;
}

void DmaScreenService::sendDmaAcceptance(bool accepted, bool subjectToGdpr) {
    // Only an acceptance is stored, so a user who declines is asked again on the next check.
    if (accepted)
        startDetached(storage_->write(userAcceptedDmaKey, Value(true)));
    attribution_->sendThirdPartySharing(ThirdPartySharing{accepted, accepted, subjectToGdpr});
    firebaseAnalytics_.sendThirdPartySharing(accepted);
}

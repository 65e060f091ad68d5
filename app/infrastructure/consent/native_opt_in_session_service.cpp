/*
 * Runs the tracking permission prompt once and records its outcome. The modal is due while no
 * response is stored. showNativeModal stores the time of showing, asks the platform, logs the
 * mapped response, syncs the ad tracking flag and stores the response last; only that final write
 * stops the modal being due.
 */
#include "infrastructure/consent/native_opt_in_session_service.h"

#include "core/ads/core_ad_mob.h"
#include "core/async/start_detached.h"
#include "core/time/clock.h"
#include "domain/analytics/analytics_service.h"
#include "domain/consent/opt_in_response.h"
#include "domain/preferences/local_storage_service.h"
#include "platform/tracking/tracking_authorization.h"

namespace {

const QString responseKey = QStringLiteral("OPT_IN_RESPONSE");

// Both notDetermined and notSupported map to notDetermined; the other three statuses return from
// inside the switch.
OptInResponse responseOf(TrackingAuthorization::Status status) {
    switch (status) {
    case TrackingAuthorization::Status::restricted:
        return OptInResponse::restricted;
    case TrackingAuthorization::Status::denied:
        return OptInResponse::denied;
    case TrackingAuthorization::Status::authorized:
        return OptInResponse::authorized;
    case TrackingAuthorization::Status::notDetermined:
    case TrackingAuthorization::Status::notSupported:
        break;
    }
    return OptInResponse::notDetermined;
}

}  // namespace

QCoro::Task<bool> NativeOptInSessionService::shouldShowNativeModal() {
    // Any stored response, notDetermined included, counts as answered.
    co_return !storage_->hasData(responseKey);
}

QCoro::Task<> NativeOptInSessionService::showNativeModal() {
    const qint64 now = Clock::current().now().millisecondsSinceEpoch();
    // The show time is written before asking, so it is kept even when a later step fails.
    co_await storage_->write(QStringLiteral("OPT_IN_LAST_MODAL_SHOW_DATE"), Value(now));
    const TrackingAuthorization::Status status = co_await tracking_->requestTrackingAuthorization();
    const OptInResponse response = responseOf(status);
    // Logged without waiting, while the tracking flag sync and the response write are awaited.
    startDetached(analytics_->logEvent(QStringLiteral("enable_tracking"),
                                       ValueMap{{QStringLiteral("tracking_status"), toString(response)}}));
    co_await adMob_.syncMetaAdvertiserTrackingEnabled(response == OptInResponse::authorized);
    // Stored as the enum's integer value. It is written last, so the modal stays due if any
    // earlier step throws.
    co_await storage_->write(responseKey, Value(static_cast<int>(response)));
}

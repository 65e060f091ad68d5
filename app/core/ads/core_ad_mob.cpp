/*
 * Starts the ads SDK for the app. init reads the tracking authorization, tells the mediation
 * adapter over a method channel whether tracking is authorized, and only then initializes the
 * network. The default constructor pairs the no-fill network with this machine's tracking
 * authorization; the two-argument constructor takes others.
 */
#include "core/ads/core_ad_mob.h"

#include "core/ads/no_fill_ad_network.h"
#include "core/lifetime/application_lifetime.h"
#include "platform/tracking/desktop_tracking_authorization.h"

// Built once, on the first call, by the function-local static; later calls return the same
// adapter.
CoreAdMob& CoreAdMob::instance() {
    static CoreAdMob& adapter = ApplicationLifetime::keep(new CoreAdMob);
    return adapter;
}

CoreAdMob::CoreAdMob()
    : CoreAdMob(std::make_shared<NoFillAdNetwork>(), std::make_shared<DesktopTrackingAuthorization>()) {}

CoreAdMob::CoreAdMob(std::shared_ptr<AdNetwork> network, std::shared_ptr<TrackingAuthorization> tracking)
    : network_(std::move(network)), tracking_(std::move(tracking)) {}

// The call is recorded before any await, so it shows in calls() even if a later step throws. This
// order makes the tracking flag reach the mediation adapter before the network is initialized.
QCoro::Task<> CoreAdMob::init() {
    calls_.record(QStringLiteral("init"));
    const TrackingAuthorization::Status status = co_await tracking_->trackingAuthorizationStatus();
    // Only the authorized status turns tracking on; every other status sends false.
    co_await syncMetaAdvertiserTrackingEnabled(status == TrackingAuthorization::Status::authorized);
    co_await network_->initialize();
}

QCoro::Task<> CoreAdMob::syncMetaAdvertiserTrackingEnabled(bool enabled) {
    co_await metaChannel_.invokeMethod(QStringLiteral("setAdvertiserTrackingEnabled"), QVariant(enabled));
}

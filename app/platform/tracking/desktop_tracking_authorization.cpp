/*
 * Both queries answer notSupported at once, so desktop callers never see a prompt or any other
 * status.
 */
#include "platform/tracking/desktop_tracking_authorization.h"

QCoro::Task<TrackingAuthorization::Status> DesktopTrackingAuthorization::trackingAuthorizationStatus() {
    co_return Status::notSupported;
}

QCoro::Task<TrackingAuthorization::Status> DesktopTrackingAuthorization::requestTrackingAuthorization() {
    co_return Status::notSupported;
}

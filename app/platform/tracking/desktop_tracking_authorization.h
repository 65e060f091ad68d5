#pragma once

#include "platform/tracking/tracking_authorization.h"

// The desktop has no tracking-authorisation prompt.
class DesktopTrackingAuthorization : public TrackingAuthorization {
public:
    QCoro::Task<Status> trackingAuthorizationStatus() override;
    QCoro::Task<Status> requestTrackingAuthorization() override;
};

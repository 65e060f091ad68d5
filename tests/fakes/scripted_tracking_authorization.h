#pragma once

#include "platform/tracking/tracking_authorization.h"

namespace test {

// The tracking prompt answered as the test sets; counts how often it was requested.
class ScriptedTrackingAuthorization : public TrackingAuthorization {
public:
    QCoro::Task<Status> trackingAuthorizationStatus() override { co_return status; }
    QCoro::Task<Status> requestTrackingAuthorization() override {
        ++requests;
        co_return status;
    }

    Status status = Status::notDetermined;
    int requests = 0;
};

}  // namespace test

#pragma once

#include <QCoro/QCoroTask>

// The system's tracking-authorisation prompt.
class TrackingAuthorization {
public:
    enum class Status { notDetermined, restricted, denied, authorized, notSupported };

    virtual ~TrackingAuthorization() = default;

    virtual QCoro::Task<Status> trackingAuthorizationStatus() = 0;
    // Shows the prompt when the system still may; the status afterwards.
    virtual QCoro::Task<Status> requestTrackingAuthorization() = 0;
};

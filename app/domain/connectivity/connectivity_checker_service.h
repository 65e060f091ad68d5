#pragma once

#include "domain/connectivity/connectivity_status.h"

#include <QCoro/QCoroTask>
#include <QObject>

// Whether the internet is reachable, by real probes rather than by the radio state.
class ConnectivityCheckerService : public QObject {
    Q_OBJECT
public:
    // Completes with true when the internet is reachable; never fails.
    virtual QCoro::Task<bool> hasConnection() = 0;

Q_SIGNALS:
    // Reachability changes. Connecting the first receiver starts periodic checks; disconnecting
    // the last one stops them.
    void statusChanged(ConnectivityStatus status);
};

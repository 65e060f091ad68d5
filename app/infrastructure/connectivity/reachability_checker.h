#pragma once

#include "domain/connectivity/connectivity_status.h"
#include "infrastructure/connectivity/reachability_options.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

class HttpClient;

// Probes public HTTPS endpoints to tell whether the internet is reachable.
class ReachabilityChecker : public QObject {
    Q_OBJECT
public:
    explicit ReachabilityChecker(ReachabilityOptions options);
    ~ReachabilityChecker() override;

    // Probes every endpoint at once: true as soon as one answers 200, false when none does
    // within the probe time limit. Never fails.
    QCoro::Task<bool> hasInternetAccess();

    // Checks now and after every interval, reporting the first status and each change.
    void startPeriodicChecks();
    void stopPeriodicChecks();

Q_SIGNALS:
    void statusChanged(ConnectivityStatus status);

private:
    QCoro::Task<> runChecks(int run);

    ReachabilityOptions options_;
    std::shared_ptr<HttpClient> client_;
    // Each start begins a new run; a check of an earlier run ends without reporting.
    int run_ = 0;
    bool checking_ = false;
    std::optional<ConnectivityStatus> lastStatus_;
};

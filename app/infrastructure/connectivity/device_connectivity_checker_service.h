#pragma once

#include "core/async/late.h"
#include "core/time/date_time.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "infrastructure/connectivity/reachability_checker.h"

#include <memory>
#include <optional>

// Answers by reachability probes; callers at the same time share one probe, and an answer is
// reused for five seconds. A status change seen by listeners counts as an answer too.
class DeviceConnectivityCheckerService : public ConnectivityCheckerService {
    Q_OBJECT
public:
    explicit DeviceConnectivityCheckerService(ReachabilityOptions options = ReachabilityOptions::fromConfiguration());

    QCoro::Task<bool> hasConnection() override;

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    void remember(bool answer);
    void passOn(ConnectivityStatus status);
    void stopWhenNobodyListens();

    ReachabilityChecker checker_;
    std::optional<bool> lastAnswer_;
    DateTime lastAnswerTime_;
    std::shared_ptr<Late<bool>> probeInFlight_;
    QMetaObject::Connection proxy_;
};

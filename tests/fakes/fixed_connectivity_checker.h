#pragma once

#include "domain/connectivity/connectivity_checker_service.h"

namespace test {

// Reports the network as reachable or not, as the test sets it.
class FixedConnectivityChecker : public ConnectivityCheckerService {
public:
    explicit FixedConnectivityChecker(bool connected = true) : connected(connected) {}

    QCoro::Task<bool> hasConnection() override { co_return connected; }

    bool connected;
};

}  // namespace test

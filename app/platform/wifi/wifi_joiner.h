#pragma once

#include "platform/wifi/wifi_network.h"

#include <QCoro/QCoroTask>

// Joins Wi-Fi networks and keeps them as lasting connections.
class WifiJoiner {
public:
    virtual ~WifiJoiner() = default;

    // True when the network was joined, false when the join failed. Throws
    // WifiJoinFailedException, with the reason, when the system refused the join, and
    // WifiUnavailableException when the system has no way to join networks at all.
    virtual QCoro::Task<bool> join(WifiNetwork network) = 0;
};

#pragma once

#include "platform/wifi/wifi_joiner.h"

#include <chrono>

// Joins networks through NetworkManager's command-line client.
class NmcliWifiJoiner : public WifiJoiner {
public:
    // The join itself may take up to 30 seconds; the process gets a little more before it is killed.
    explicit NmcliWifiJoiner(std::chrono::milliseconds timeLimit = std::chrono::seconds(35));

    QCoro::Task<bool> join(WifiNetwork network) override;

private:
    std::chrono::milliseconds timeLimit_;
};

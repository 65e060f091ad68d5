#pragma once

#include "platform/wifi/wifi_joiner.h"
#include "platform/wifi/wifi_join_failed_exception.h"
#include "platform/wifi/wifi_unavailable_exception.h"

#include <QList>

#include <optional>

namespace test {

// Records every network it is asked to join and answers as told.
class RecordingWifiJoiner : public WifiJoiner {
public:
    QCoro::Task<bool> join(WifiNetwork network) override {
        joined << network;
        if (unavailable)
            throw WifiUnavailableException(QStringLiteral("no network manager"));
        if (refusal)
            throw WifiJoinFailedException(*refusal);
        co_return succeeds;
    }

    bool succeeds = true;
    bool unavailable = false;
    // When set, the join is refused with this reason.
    std::optional<QString> refusal;
    QList<WifiNetwork> joined;
};

}  // namespace test

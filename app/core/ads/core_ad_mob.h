#pragma once

#include "core/channels/method_channel.h"
#include "core/recording/recorded_calls.h"

#include <QCoro/QCoroTask>

#include <memory>

class AdNetwork;
class TrackingAuthorization;

// The ads SDK's adapter: it starts the network and tells the mediation adapter whether tracking
// is authorised. Without collaborators it uses this machine's: no fill, no tracking prompt.
class CoreAdMob {
public:
    static inline const QString metaChannelName = QStringLiteral("tivora/meta_audience_network");

    static CoreAdMob& instance();

    CoreAdMob();
    CoreAdMob(std::shared_ptr<AdNetwork> network, std::shared_ptr<TrackingAuthorization> tracking);

    QCoro::Task<> init();
    QCoro::Task<> syncMetaAdvertiserTrackingEnabled(bool enabled);

    std::shared_ptr<AdNetwork> network() const { return network_; }
    RecordedCalls& calls() { return calls_; }

private:
    std::shared_ptr<AdNetwork> network_;
    std::shared_ptr<TrackingAuthorization> tracking_;
    MethodChannel metaChannel_{metaChannelName};
    RecordedCalls calls_;
};

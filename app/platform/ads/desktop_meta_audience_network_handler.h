#pragma once

#include "core/channels/method_call_handler.h"
#include "core/recording/recorded_calls.h"

// The desktop's side of the mediation adapter's channel: there is no adapter here, so it records
// the tracking flag it is given.
class DesktopMetaAudienceNetworkHandler : public MethodCallHandler {
public:
    static inline const QString channelName = QStringLiteral("tivora/meta_audience_network");

    QCoro::Task<QVariant> handle(QString method, QVariant arguments) override;

    RecordedCalls& calls() { return calls_; }

private:
    RecordedCalls calls_;
};

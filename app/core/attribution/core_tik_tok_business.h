#pragma once

#include "core/recording/recorded_calls.h"

#include <QCoro/QCoroTask>

// TikTok business events. A local stand-in: it records what it is asked and sends nothing.
class CoreTikTokBusiness {
public:
    static CoreTikTokBusiness& instance();

    QCoro::Task<> init();

    RecordedCalls& calls() { return calls_; }

private:
    RecordedCalls calls_;
};

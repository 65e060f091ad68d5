#pragma once

#include "core/recording/recorded_calls.h"

#include <QCoro/QCoroTask>

// The ad network. A local stand-in: it records what it is asked and sends nothing.
class CoreAdMob {
public:
    static CoreAdMob& instance();

    QCoro::Task<> init();

    RecordedCalls& calls() { return calls_; }

private:
    RecordedCalls calls_;
};

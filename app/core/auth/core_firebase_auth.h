#pragma once

#include "core/recording/recorded_calls.h"

#include <QCoro/QCoroTask>

// Anonymous authentication. A local stand-in: it records what it is asked and sends nothing.
class CoreFirebaseAuth {
public:
    static CoreFirebaseAuth& instance();

    QCoro::Task<> init();
    QCoro::Task<> loginAnonymously();

    RecordedCalls& calls() { return calls_; }

private:
    RecordedCalls calls_;
};

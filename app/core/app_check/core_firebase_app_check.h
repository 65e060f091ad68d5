#pragma once

#include "core/recording/recorded_calls.h"

#include <QCoro/QCoroTask>

// The app-integrity service. A local stand-in: it records what it is asked and sends nothing.
class CoreFirebaseAppCheck {
public:
    static CoreFirebaseAppCheck& instance();

    QCoro::Task<> init();

    RecordedCalls& calls() { return calls_; }

private:
    RecordedCalls calls_;
};

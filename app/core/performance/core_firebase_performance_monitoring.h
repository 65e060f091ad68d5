#pragma once

#include "core/recording/recorded_calls.h"

#include <QCoro/QCoroTask>

// Performance monitoring. A local stand-in: it records what it is asked and sends nothing.
class CoreFirebasePerformanceMonitoring {
public:
    static CoreFirebasePerformanceMonitoring& instance();

    QCoro::Task<> init();

    RecordedCalls& calls() { return calls_; }

private:
    RecordedCalls calls_;
};

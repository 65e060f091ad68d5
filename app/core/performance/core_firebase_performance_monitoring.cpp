#include "core/performance/core_firebase_performance_monitoring.h"

CoreFirebasePerformanceMonitoring& CoreFirebasePerformanceMonitoring::instance() {
    static CoreFirebasePerformanceMonitoring adapter;
    return adapter;
}

QCoro::Task<> CoreFirebasePerformanceMonitoring::init() {
    calls_.record(QStringLiteral("init"));
    co_return;
}

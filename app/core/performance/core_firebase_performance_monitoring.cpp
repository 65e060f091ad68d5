/*
 * Gives the process one performance monitoring adapter, handed to ApplicationLifetime, whose init
 * only records the call.
 */
#include "core/performance/core_firebase_performance_monitoring.h"

#include "core/lifetime/application_lifetime.h"

CoreFirebasePerformanceMonitoring& CoreFirebasePerformanceMonitoring::instance() {
    static CoreFirebasePerformanceMonitoring& adapter = ApplicationLifetime::keep(new CoreFirebasePerformanceMonitoring);
    return adapter;
}

QCoro::Task<> CoreFirebasePerformanceMonitoring::init() {
    // record throws OutsideServiceException when init was set to fail, so the task fails with it.
    calls_.record(QStringLiteral("init"));
    co_return;
}

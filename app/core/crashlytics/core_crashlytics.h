#pragma once

#include "core/crashlytics/crash_report.h"
#include "core/values/bounded_list.h"

#include <QCoro/QCoroTask>

#include <exception>

// The crash-reporting adapter. It keeps the most recent reports on this machine and sends
// nothing.
class CoreCrashlytics {
public:
    static constexpr qsizetype maxReports = 200;

    static CoreCrashlytics& instance();

    CoreCrashlytics() = default;

    // Starts crash reporting.
    void init() { initialized_ = true; }
    bool isInitialized() const { return initialized_; }
    // Records the error with its stack trace as a non-fatal report.
    QCoro::Task<> logError(std::exception_ptr error, StackTrace stackTrace);

    const QList<CrashReport>& reports() const { return reports_.entries(); }

private:
    BoundedList<CrashReport> reports_{maxReports};
    bool initialized_ = false;
};

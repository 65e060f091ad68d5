#pragma once

#include "core/crashlytics/crash_report.h"
#include "core/values/bounded_list.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <QObject>
#include <QSet>

#include <memory>

class CrashReportStore;
class QQmlEngine;

// The crash-reporting adapter. Every report is non-fatal: it is kept in memory (the most recent
// ones) and, with a report folder, written as a file there; nothing is sent.
class CoreCrashlytics {
public:
    static constexpr qsizetype maxReports = 200;

    // The process-wide adapter, writing to the app's "crash-reports" folder.
    static CoreCrashlytics& instance();

    // Without a folder, reports are kept in memory only.
    explicit CoreCrashlytics(const QString& reportFolder = {});
    ~CoreCrashlytics();

    // Starts crash reporting: an exception escaping an event handler and the errors of a watched
    // QML engine become non-fatal reports, and the app goes on.
    void init();
    bool isInitialized() const { return initialized_; }
    // Takes the engine's warnings: its script errors become reports once init has run; every
    // other warning, and a script error before init, is logged once and not reported.
    void watch(QQmlEngine& engine);
    // Records the error with its stack trace as a non-fatal report.
    QCoro::Task<> logError(std::exception_ptr error, StackTrace stackTrace);

    const QList<CrashReport>& reports() const { return reports_.entries(); }

private:
    void record(CrashReport report);

    BoundedList<CrashReport> reports_{maxReports};
    QSet<QString> loggedWarnings_;
    std::unique_ptr<CrashReportStore> store_;
    // Ends the engine connections with this adapter.
    QObject watcher_;
    bool initialized_ = false;
};

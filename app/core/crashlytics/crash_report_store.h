#pragma once

#include "core/crashlytics/crash_report.h"

#include <QString>

// Keeps crash reports as JSON files in one folder (time, version, error, stack), each written
// atomically and readable by the user only, each at most maxReportBytes; past maxReports files
// the oldest go.
class CrashReportStore {
public:
    static constexpr int maxReports = 50;
    static constexpr qsizetype maxReportBytes = 64 * 1024;

    explicit CrashReportStore(QString folder) : folder_(std::move(folder)) {}

    // The process-wide folder: "crash-reports" in the app's data folder.
    static QString defaultFolder();

    // Throws FileWriteException when the file cannot be written.
    void save(const CrashReport& report);

    const QString& folder() const { return folder_; }

private:
    QByteArray encode(const CrashReport& report) const;
    void removeOldest() const;

    QString folder_;
    int sequence_ = 0;
};

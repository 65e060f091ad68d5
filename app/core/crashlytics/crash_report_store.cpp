/*
 * Writes each crash report as one compact JSON file in the store's folder, then prunes the folder.
 * save names the file from the clock time and a per-store counter. encode shrinks the document
 * until it fits maxReportBytes. removeOldest then deletes empty files and, past maxReports, the
 * oldest by name.
 */
#include "core/crashlytics/crash_report_store.h"

#include "core/time/clock.h"
#include "platform/files/private_file_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

QString CrashReportStore::defaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("crash-reports"));
}

void CrashReportStore::save(const CrashReport& report) {
    // Names sort in the order the reports were written.
    const QString name = QStringLiteral("%1-%2.json")
                             .arg(Clock::current().now().millisecondsSinceEpoch(), 13, 10, QLatin1Char('0'))
                             .arg(++sequence_, 6, 10, QLatin1Char('0'));
    // At 1234 ms since the epoch, the first save of a store writes "0000000001234-000001.json".
    // The counter restarts with each store, so the time part orders files across runs.
    PrivateFileWriter::write(folder_, name, encode(report));
    removeOldest();
}

QByteArray CrashReportStore::encode(const CrashReport& report) const {
    QJsonObject object{{QStringLiteral("time"), Clock::current().now().toUtc().toIso8601String()},
                       {QStringLiteral("version"), QCoreApplication::applicationVersion()},
                       {QStringLiteral("error"), report.error}};
    QStringList frames = report.stackTrace.frames();
    QString error = report.error;
    // A report over the size keeps its error and the innermost frames.
    while (true) {
        object.insert(QStringLiteral("error"), error);
        object.insert(QStringLiteral("stack"), QJsonArray::fromStringList(frames));
        const QByteArray encoded = QJsonDocument(object).toJson(QJsonDocument::Compact);
        if (encoded.size() <= maxReportBytes)
            return encoded;
        // Frames are halved first, for example 40, 20, 10, 5, 2, 1, 0. Only when none remain is
        // the error cut, by the byte overshoot plus 16 characters of slack, and never below empty.
        if (!frames.isEmpty())
            frames.resize(frames.size() / 2);
        else
            error.truncate(qMax<qsizetype>(0, error.size() - (encoded.size() - maxReportBytes) - 16));
    }
}

void CrashReportStore::removeOldest() const {
    QDir folder(folder_);
    QStringList names;
    // Sorting by name puts the oldest first, given the names save builds.
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        // An empty report, as a full disk once left, tells nothing and would push real ones out.
        if (file.size() == 0)
            folder.remove(file.fileName());
        else
            names << file.fileName();
    }
    // Drops names from the front until 50 remain; the file just written counts among them.
    while (names.size() > maxReports)
        folder.remove(names.takeFirst());
}

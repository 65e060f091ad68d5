/*
 * Keeps a mutex-guarded set of the tools known to be missing and warns only when a tool enters it;
 * check looks the tool up on the PATH and passes the result to record.
 */
#include "platform/process/missing_tool_notice.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QStandardPaths>

namespace {

Q_LOGGING_CATEGORY(lcTools, "tivora.tools")

QMutex mutex;
QSet<QString> missingTools;

}  // namespace

void MissingToolNotice::record(const QString& tool, bool installed, const QString& consequence) {
    // Guards the set against calls from more than one thread.
    QMutexLocker lock(&mutex);
    if (installed) {
        // Finding the tool clears it, so a later absence is warned about again.
        missingTools.remove(tool);
        return;
    }
    if (missingTools.contains(tool))
        return;
    missingTools.insert(tool);
    qCWarning(lcTools).noquote() << tool << "is not installed:" << consequence;
}

bool MissingToolNotice::check(const QString& tool, const QString& consequence) {
    const bool installed = !QStandardPaths::findExecutable(tool).isEmpty();
    record(tool, installed, consequence);
    return installed;
}

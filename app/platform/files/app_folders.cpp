/*
 * Prepares the app's folders at start-up. restrict makes the data folder and then the cache folder
 * owner-only; a failure on one is logged and does not stop the other. removeLeftovers clears the
 * run folders of ended processes and the camera folder under the cache location.
 */
#include "platform/files/app_folders.h"

#include "platform/files/file_write_exception.h"
#include "platform/files/private_folder.h"
#include "platform/files/run_folder.h"

#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace {
Q_LOGGING_CATEGORY(lcFolders, "tivora.folders")
}

namespace AppFolders {

void restrict() {
    for (const auto location : {QStandardPaths::AppDataLocation, QStandardPaths::CacheLocation}) {
        try {
            makePrivateFolder(QStandardPaths::writableLocation(location));
        } catch (const FileWriteException& error) {
            // Only FileWriteException is caught here; any other exception leaves restrict.
            qCWarning(lcFolders).noquote() << error.message();
        }
    }
}

void removeLeftovers() {
    RunFolder::removeAbandoned(RunFolder::defaultRoot());
    QDir(QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("camera")))
        .removeRecursively();
}

}  // namespace AppFolders

#include "platform/sharing/handed_files.h"

#include "platform/files/file_write_exception.h"
#include "platform/files/run_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList HandedFiles::keep(const QStringList& paths) {
    // A fresh folder per hand-over: two shares may hand over files of the same name.
    static int handOvers = 0;
    QString folder;
    try {
        folder = RunFolder::current().subFolder(QStringLiteral("handed/%1").arg(++handOvers));
    } catch (const FileWriteException&) {
        return {};
    }
    QStringList copies;
    for (const QString& path : paths) {
        const QString copy = QDir(folder).filePath(QFileInfo(path).fileName());
        if (!QFile::copy(path, copy))
            return {};
        copies << copy;
    }
    return copies;
}

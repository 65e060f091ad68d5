/*
 * Creates the whole path with mkpath, which also succeeds when the folder already exists, and then
 * sets owner read, write and search. A looser folder that already existed is tightened as well.
 */
#include "platform/files/private_folder.h"

#include "platform/files/file_write_exception.h"

#include <QDir>
#include <QFile>

void makePrivateFolder(const QString& path) {
    if (!QDir().mkpath(path))
        throw FileWriteException(QStringLiteral("cannot create the folder %1").arg(path));
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw FileWriteException(QStringLiteral("cannot restrict the folder %1").arg(path));
}

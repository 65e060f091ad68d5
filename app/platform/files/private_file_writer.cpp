#include "platform/files/private_file_writer.h"

#include "platform/files/file_write_exception.h"

#include <QDir>
#include <QSaveFile>

void PrivateFileWriter::write(const QString& folder, const QString& fileName, const QByteArray& contents) {
    if (!QDir().mkpath(folder))
        throw FileWriteException(QStringLiteral("cannot create the folder %1").arg(folder));
    QSaveFile file(QDir(folder).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(contents) != contents.size() || !file.commit())
        throw FileWriteException(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
}

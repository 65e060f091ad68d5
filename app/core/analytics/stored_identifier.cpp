#include "core/analytics/stored_identifier.h"

#include "platform/files/private_file_writer.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUuid>

QString StoredIdentifier::read(const QString& fileName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QFile file(QDir(folder).filePath(fileName));
    if (file.open(QIODevice::ReadOnly)) {
        const QString stored = QString::fromUtf8(file.readAll()).trimmed();
        if (!QUuid::fromString(stored).isNull())
            return stored;
    }
    const QString created = QUuid::createUuid().toString(QUuid::WithoutBraces);
    PrivateFileWriter::write(folder, fileName, created.toUtf8());
    return created;
}

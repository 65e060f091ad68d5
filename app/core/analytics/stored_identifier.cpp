/*
 * Gives the installation's identifier from a file in the app data folder, keeping the stored text
 * only when it parses as a UUID, and otherwise writing a newly made one there and returning it.
 */
#include "core/analytics/stored_identifier.h"

#include "platform/files/file_read_exception.h"
#include "platform/files/private_file_writer.h"
#include "platform/files/regular_file_reader.h"

#include <QDir>
#include <QStandardPaths>
#include <QUuid>

QString StoredIdentifier::read(const QString& fileName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    std::optional<QByteArray> text;
    try {
        text = RegularFileReader::read(QDir(folder).filePath(fileName));
    } catch (const FileReadException&) {
        // What is there is replaced by a new identifier below.
    }
    // No text, whether the reader gave none or threw, is read as empty; that and any text that is
    // not a UUID parse as a null UUID, so each is replaced.
    const QString stored = QString::fromUtf8(text.value_or(QByteArray())).trimmed();
    if (!QUuid::fromString(stored).isNull())
        return stored;
    // Stored without braces, the same form that is returned.
    const QString created = QUuid::createUuid().toString(QUuid::WithoutBraces);
    PrivateFileWriter::write(folder, fileName, created.toUtf8());
    return created;
}

/*
 * Stores each contact as its own vCard file. The file is named by a fresh random UUID, so no two
 * contacts share a file, and it is written whole and owner-only through PrivateFileWriter.
 */
#include "platform/contacts/vcard_contacts_store.h"

#include "platform/contacts/vcard_writer.h"
#include "platform/files/private_file_writer.h"

#include <QDir>
#include <QStandardPaths>
#include <QUuid>

VCardContactsStore::VCardContactsStore(QString folder) : folder_(std::move(folder)) {}

QString VCardContactsStore::defaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("address-book"));
}

QCoro::Task<> VCardContactsStore::create(DeviceContact contact) {
    const QString fileName = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".vcf");
    // Runs before the task's first suspension, so a FileWriteException from the writer reaches
    // whoever awaits the task.
    PrivateFileWriter::write(folder_, fileName, VCardWriter::write(contact));
    co_return;
}

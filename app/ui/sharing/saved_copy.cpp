#include "ui/sharing/saved_copy.h"

#include "platform/files/file_name_sanitizer.h"
#include "platform/files/file_write_exception.h"
#include "platform/files/system_error.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace SavedCopy {

namespace {

// Enough for any folder a person keeps; it ends the search in one that cannot be written.
constexpr int maxNumber = 9999;
constexpr qint64 chunkSize = 1 << 16;

QString numbered(const QString& name, int number) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    const QString suffix = QLatin1Char('_') + QString::number(number);
    return FileNameSanitizer::fit(stem, suffix + extension) + suffix + extension;
}

[[noreturn]] void failWriting(const QFile& target, const QString& reason) {
    throw FileWriteException(QStringLiteral("cannot write %1: %2").arg(target.fileName(), reason));
}

// Every write, the flush, the sync to disk and the close are checked: a full disk may only show
// at the last of them.
void copyContents(QFile& source, QFile& target) {
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(chunkSize);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
            throw AppException(QStringLiteral("cannot read %1: %2").arg(source.fileName(), source.errorString()));
        if (target.write(chunk) != chunk.size())
            failWriting(target, target.errorString());
    }
    if (!target.flush())
        failWriting(target, target.errorString());
    // The sync's failure is the system's alone: the file's own error says nothing of it.
    if (::fsync(target.handle()) != 0)
        failWriting(target, systemError(errno));
    target.close();
    if (target.error() != QFileDevice::NoError)
        failWriting(target, target.errorString());
}

}  // namespace

QString copyInto(const QString& file, const QDir& folder, const QString& name) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        throw AppException(QStringLiteral("cannot read %1: %2").arg(file, source.errorString()));
    for (int number = 0; number <= maxNumber; ++number) {
        QFile target(folder.filePath(number == 0 ? name : numbered(name, number)));
        // Only a file made here is written: a name taken, even meanwhile, is passed over.
        if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const QFileInfo taken(target.fileName());
            if (taken.exists() || taken.isSymLink())
                continue;
            throw FileWriteException(QStringLiteral("cannot create %1: %2").arg(target.fileName(), target.errorString()));
        }
        try {
            copyContents(source, target);
        } catch (...) {
            // Removed by name: a file whose last write failed would fail its close again.
            const QString written = target.fileName();
            target.close();
            QFile::remove(written);
            throw;
        }
        return target.fileName();
    }
    throw FileWriteException(QStringLiteral("no free name for %1 in %2").arg(name, folder.path()));
}

}  // namespace SavedCopy

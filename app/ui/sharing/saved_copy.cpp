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

// `error` is the errno the failed call left: the file's own error string may not name it (a write
// beyond the file-size limit is an "Unknown error" to Qt), and it tells a full disk from a folder that
// refuses.
[[noreturn]] void failWriting(const QFile& target, int error) {
    const QString reason = error != 0 ? systemError(error) : target.errorString();
    throw FileWriteException(QStringLiteral("cannot write %1: %2").arg(target.fileName(), reason), isNoRoomError(error));
}

// Every write, the flush, the sync to disk and the close are checked: a full disk may only show
// at the last of them.
void copyContents(QFile& source, QFile& target) {
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(chunkSize);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
            throw AppException(QStringLiteral("cannot read %1: %2").arg(source.fileName(), source.errorString()));
        errno = 0;
        if (target.write(chunk) != chunk.size())
            failWriting(target, errno);
    }
    errno = 0;
    if (!target.flush())
        failWriting(target, errno);
    if (::fsync(target.handle()) != 0)
        failWriting(target, errno);
    errno = 0;
    target.close();
    const int error = errno;
    if (target.error() != QFileDevice::NoError)
        failWriting(target, error);
}

}  // namespace

QString copyInto(const QString& file, const QDir& folder, const QString& name) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        throw AppException(QStringLiteral("cannot read %1: %2").arg(file, source.errorString()));
    for (int number = 0; number <= maxNumber; ++number) {
        QFile target(folder.filePath(number == 0 ? name : numbered(name, number)));
        // Only a file made here is written: a name taken, even meanwhile, is passed over.
        errno = 0;
        if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const int error = errno;
            const QFileInfo taken(target.fileName());
            if (taken.exists() || taken.isSymLink())
                continue;
            throw FileWriteException(QStringLiteral("cannot create %1: %2").arg(target.fileName(), target.errorString()),
                                     isNoRoomError(error));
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

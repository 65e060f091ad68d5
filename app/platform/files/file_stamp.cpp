/*
 * Takes the stamp from stat on the path, which follows links, so a link gives the stamp of the
 * file it points to. Any stat failure, not only a missing file, gives the default stamp with
 * exists false.
 */
#include "platform/files/file_stamp.h"

#include <QFile>

#include <sys/stat.h>

FileStamp FileStamp::of(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    // Both times are in nanoseconds since the epoch.
    return {true,
            quint64(status.st_dev),
            quint64(status.st_ino),
            qint64(status.st_size),
            qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
            qint64(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec};
}

QString FileStamp::text() const {
    return QStringLiteral("%1:%2 %3 %4 %5").arg(device).arg(inode).arg(size).arg(modified).arg(changed);
}

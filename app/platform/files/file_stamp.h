#pragma once

#include <QString>

// What tells a file that changed from the one that was read: a file replaced or written again
// has another stamp.
struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0;

    // The stamp of what is at the path now; one that does not exist when nothing is.
    static FileStamp of(const QString& path);

    // The stamp as text, to key what is kept of a file as it is.
    QString text() const;

    bool operator==(const FileStamp&) const = default;
};

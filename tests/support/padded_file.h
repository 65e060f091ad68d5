#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace test {

// Writes the bytes at the path, then grows the file with zeros to `size` bytes without writing
// them (a sparse file): a file of hundreds of megabytes costs the disk nothing.
inline bool writePadded(const QString& path, const QByteArray& bytes, qint64 size) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.resize(size);
}

}  // namespace test

#pragma once

#include <QByteArray>
#include <QFile>

namespace test {

// The bytes this process has read from files, pipes and sockets so far, all threads together, as
// the kernel counts them: what a step took from a file, whichever thread read it.
inline qint64 bytesReadSoFar() {
    QFile counts(QStringLiteral("/proc/self/io"));
    if (!counts.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : counts.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

}  // namespace test

#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>

// A 5600 × 5600 PNG of one colour: about 92 KB of file, 125 MB once decoded whole.
inline QByteArray largePng() {
    QImage image(5600, 5600, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A line of /proc/self/status in MB (Linux: VmHWM the peak, VmRSS the current resident memory).
inline double statusMB(const QByteArray& field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// The peak resident memory since the last reset, in MB.
inline double peakMemoryMB() {
    return statusMB("VmHWM");
}

inline void resetPeakMemory() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

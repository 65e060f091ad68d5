#pragma once

#include "support/large_picture.h"

#include <QByteArray>
#include <QFile>

// A 5600 × 5600 picture of one colour of each kind that comes from outside: the PNGs and the
// JPEGs about 0.1 to 1.3 MB of file, 125 MB once decoded whole; the GIF and the WebP as their first
// bytes, which claim that size (refused from those, or not read where no reader is installed).
struct PictureKind {
    const char* name;
    QByteArray (*make)();
};

inline const PictureKind pictureKinds[] = {
    {"RGB PNG", [] { return test::largePng({5600, 5600}, Qt::darkCyan); }},
    {"palette PNG", [] { return test::largePng({5600, 5600}, Qt::darkCyan, test::PngKind::palette); }},
    {"grey PNG", [] { return test::largePng({5600, 5600}, Qt::darkCyan, test::PngKind::grey); }},
    {"grey+alpha PNG", [] { return test::largePng({5600, 5600}, Qt::darkCyan, test::PngKind::greyAlpha); }},
    {"16-bit PNG", [] { return test::largePng({5600, 5600}, Qt::darkCyan, test::PngKind::rgb16); }},
    {"interlaced PNG", [] { return test::largePng({5600, 5600}, Qt::darkCyan, test::PngKind::interlaced); }},
    {"JPEG", [] { return test::jpeg({5600, 5600}, Qt::darkCyan); }},
    {"progressive JPEG", [] { return test::jpeg({5600, 5600}, Qt::darkCyan, true); }},
    {"GIF", [] { return test::pictureHeader("GIF", {5600, 5600}); }},
    {"WebP", [] { return test::pictureHeader("WEBP", {5600, 5600}); }},
};
constexpr int pictureKindCount = int(sizeof pictureKinds / sizeof pictureKinds[0]);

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

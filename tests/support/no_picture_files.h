#pragma once

#include "support/encoded_picture.h"
#include "support/large_picture.h"
#include "support/padded_file.h"

#include <QList>
#include <QString>

#include <algorithm>

namespace test {

// A file a user may pick that holds no picture the app reads: `size` bytes long, its bytes then
// zeros.
struct NoPictureFile {
    const char* name;
    QByteArray bytes;
    qint64 size = 0;

    // Written into the folder; its path, or none when it cannot be written.
    QString writeInto(const QString& folder) const {
        const QString path = folder + QLatin1Char('/') + QString::fromUtf8(name);
        return writePadded(path, bytes, std::max<qint64>(size, bytes.size())) ? path : QString();
    }
};

// One of each way a file holds no picture the app reads: another kind, nothing, a picture that
// ends early, one beyond the memory a picture may take, one in a file of hundreds of megabytes.
inline QList<NoPictureFile> noPictureFiles() {
    QByteArray cutJpeg = jpeg({200, 150}, Qt::darkCyan);
    cutJpeg = cutJpeg.left(cutJpeg.size() / 2) + QByteArray("\xFF\xD9", 2);
    QImage small(300, 200, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    return {
        {"text.jpg", "not a picture"},
        {"empty.png", {}},
        {"cut.jpg", cutJpeg},
        {"beyond a picture's memory.gif", pictureHeader("GIF", {7000, 7000})},
        {"padded.webp", encoded(small, "WEBP"), 300 * 1024 * 1024},
    };
}

}  // namespace test

#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace test {

// The picture as a file of the given format holds it, made in memory.
inline QByteArray encoded(const QImage& picture, const char* format = "PNG") {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

}  // namespace test

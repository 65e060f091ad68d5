#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTransform>

namespace test {

// A greyscale picture as a camera sees it turned or slanted, in a frame of its own size: where the
// picture leaves the frame, the mean grey of its corners shows.
inline QImage warpedPicture(const QImage& greyscale, const QTransform& transform) {
    const int right = greyscale.width() - 1;
    const int bottom = greyscale.height() - 1;
    const int ground = (greyscale.constScanLine(0)[0] + greyscale.constScanLine(0)[right] +
                        greyscale.constScanLine(bottom)[0] + greyscale.constScanLine(bottom)[right]) /
                       4;
    QImage canvas(greyscale.size(), QImage::Format_RGB32);
    canvas.fill(QColor(ground, ground, ground));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(transform);
    painter.drawImage(0, 0, greyscale);
    painter.end();
    return canvas.convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace test

#pragma once

#include <QImage>
#include <QtGlobal>

// A view of one byte of luminance per pixel, rows `bytesPerRow` apart. It does not own the bytes.
struct LuminanceImage {
    const uchar* data = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;

    bool isEmpty() const { return !data || width <= 0 || height <= 0; }

    // A view of a Format_Grayscale8 image, which must outlive it.
    static LuminanceImage of(const QImage& greyscale) {
        return {greyscale.constBits(), greyscale.width(), greyscale.height(), int(greyscale.bytesPerLine())};
    }
};

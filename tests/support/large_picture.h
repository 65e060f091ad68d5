#pragma once

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QSize>

namespace test {

// The kinds of PNG whose decoding a test or benchmark wants to see bounded.
enum class PngKind { rgb, palette, grey, greyAlpha, rgb16, interlaced };

// A PNG of the given size and kind in one colour, made in a moment and in few bytes for its size
// (5600 × 5600 takes about 0.8 MB, 20000 × 20000 about 10 MB, only in memory): the pictures whose
// decoding a test wants to see bounded or refused.
QByteArray largePng(QSize size, QColor colour, PngKind kind = PngKind::rgb);

// A GIF of the given size in one colour, its pixels coded plainly (about a byte a pixel).
QByteArray gif(QSize size, QColor colour);

// A GIF whose logical screen holds one picture of one colour at `frame`, coded as gif() codes it:
// Qt's reader builds an image of the screen, or where a side of the screen is nought, one that
// reaches the picture's far side.
QByteArray gifOnScreen(QSize screen, QRect frame, QColor colour);

// As gifOnScreen(), its picture governed by a control extension: to be restored when the next one
// comes ("restore previous"), its second colour transparent.
QByteArray gifToRestore(QSize screen, QRect frame, QColor colour);

// An animated WebP whose canvas holds one frame of one colour at its top left corner: Qt's reader
// composes the frame on an image of the canvas. The frame is lossy, with an alpha channel where
// the colour is not opaque.
QByteArray animatedWebp(QSize canvas, QSize frame, QColor colour);

// A JPEG of the given size in one colour, baseline or progressive.
QByteArray jpeg(QSize size, QColor colour, bool progressive = false);

// The first bytes of a picture of the given format ("GIF", "WEBP", "BMP") that claim the size:
// enough for its header to be read, nothing to decode.
QByteArray pictureHeader(const char* format, QSize size);

}  // namespace test

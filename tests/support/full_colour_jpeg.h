#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

namespace test {

// A progressive JPEG of the given size in one colour with its colour kept at full resolution
// (4:4:4), as photo editors save at their highest quality: decoding it keeps the coefficients of
// three whole planes, six bytes a pixel. Written row by row, made in a moment for any size.
QByteArray fullColourProgressiveJpeg(QSize size, QColor colour);

}  // namespace test

#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>

namespace test {

// One scan of a JPEG: the components it carries, its band of coefficients (0 the DC one, 1–63 the
// others) and the bits of them it brings (from `highBit`, none before, down to `lowBit`).
struct JpegScan {
    QList<int> components = {};
    int firstCoefficient = 0;
    int lastCoefficient = 63;
    int highBit = 0;
    int lowBit = 0;
};

// How libjpeg's own compressor writes a JPEG of one grey level, of grey stripes, of one colour, or
// of a picture.
struct JpegLayout {
    // 1 grey, 3 colour (at half resolution unless `fullColour`), any other up to 10 of no colour space.
    int components = 3;
    bool fullColour = false;
    // None: one scan of every component (or libjpeg's own progressive script).
    QList<JpegScan> scans = {};
    bool progressive = false;
    bool arithmetic = false;
    // Stripes a pixel wide: every block has detail to code.
    bool striped = false;
    // With 3 components, the picture's one colour in place of grey.
    QColor colour = {};
    // With 1 or 3 components, this picture in place of one level or colour, stretched to the JPEG's
    // size (a small one draws a large photo in a moment).
    QImage picture = {};
};

// The JPEG; empty when libjpeg refuses the layout.
QByteArray scriptedJpeg(QSize size, const JpegLayout& layout);

// The JPEG with its scan `scan` (counted from 0) written `times` times in a row: a decoder reads
// each again over the last, as a crafted file may ask.
QByteArray withScanRepeated(const QByteArray& jpeg, int scan, int times);

// One scan a component, as a sequential JPEG may be laid out.
QList<JpegScan> scanPerComponent(int components);

// A valid progressive script of far more scans than any encoder writes: each coefficient of each
// component apart, its bits in three scans.
QList<JpegScan> scanPerCoefficientBits(int components);

}  // namespace test

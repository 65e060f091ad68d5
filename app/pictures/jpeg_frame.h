#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

// The frame header of a JPEG and the header of its first scan: enough to tell what decoding it
// costs before any decoding.
struct JpegFrame {
    QSize size;
    bool progressive = false;
    bool arithmetic = false;
    // The bits of each sample: 8 in every photo; libjpeg as built here reads no other.
    int precision = 8;
    // The samples of all components for one pixel of the picture, in sixteenths (three full
    // components: 48; colour at half width and height beside full brightness: 24).
    int samplesPerPixelSixteenths = 48;
    int components = 3;
    // The components the first scan carries; none when its header lies beyond the bytes read.
    std::optional<int> firstScanComponents;

    // Whether libjpeg keeps the coefficients of the whole picture while decoding: a progressive
    // frame, or scans that each carry fewer components than the frame (whose rows cannot be
    // shown before the last scan has come). Unknown counts as kept.
    bool keepsCoefficientsWhole() const;
    // The memory those coefficients take (two bytes a sample); none when they are not kept.
    qint64 wholeCoefficientBytes() const;

    // Whether the bytes begin as a JPEG does.
    static bool recognises(const QByteArray& head);
    // The frame header among the first bytes of a JPEG; none when they hold none.
    static std::optional<JpegFrame> find(const QByteArray& head);
};

#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

// The frame header of a JPEG: enough to tell what decoding it costs before any decoding.
struct JpegFrame {
    QSize size;
    bool progressive = false;
    // The samples of all components for one pixel of the picture, in sixteenths (three full
    // components: 48; colour at half width and height beside full brightness: 24).
    int samplesPerPixelSixteenths = 48;

    // Whether the bytes begin as a JPEG does.
    static bool recognises(const QByteArray& head);
    // The frame header among the first bytes of a JPEG; none when they hold none.
    static std::optional<JpegFrame> find(const QByteArray& head);
};

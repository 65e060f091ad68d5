#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

// Where a WebP ends, from its RIFF header: its reader takes everything up to there into memory,
// and nothing after it belongs to the picture. And the canvas of one in the extended format.
struct WebpLayout {
    // A canvas from the VP8X chunk, which the extended format puts first.
    struct Canvas {
        QSize size;
        // Qt's reader composes an animated WebP's frames on an image of the canvas.
        bool animated = false;
        // The size of the first picture (the still, or an animation's first frame) where it is lossy
        // with an alpha channel, which libwebp decodes into buffers of its own; empty where it is not.
        // Where its chunks reach past the bytes given, as the canvas's flags say.
        QSize lossyAlpha{0, 0};
    };

    // The offset just past the RIFF chunk; none when the bytes hold no RIFF header.
    static std::optional<qint64> fileEnd(const QByteArray& head);
    // None for a WebP in the simple format, whose bitstream's header gives its size and which has
    // no alpha channel apart from its picture's.
    static std::optional<Canvas> canvas(const QByteArray& head);
};

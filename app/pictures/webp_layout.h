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
    };

    // The offset just past the RIFF chunk; none when the bytes hold no RIFF header.
    static std::optional<qint64> fileEnd(const QByteArray& head);
    // None for a WebP in the simple format, whose bitstream's header gives its size.
    static std::optional<Canvas> canvas(const QByteArray& head);
};

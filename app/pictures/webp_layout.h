#pragma once

#include <QByteArray>

#include <optional>

// Where a WebP ends, from its RIFF header: its reader takes everything up to there into memory,
// and nothing after it belongs to the picture.
struct WebpLayout {
    // The offset just past the RIFF chunk; none when the bytes hold no RIFF header.
    static std::optional<qint64> fileEnd(const QByteArray& head);
};

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

// Decodes a picture from outside no larger than it is shown. The reader scales while it decodes,
// so a large JPEG or PNG is never held whole; a picture of more than `maxSourcePixels` is refused
// from its header, before any decoding. Slow for large pictures: call it off the main thread.
class ShownPicture {
public:
    // 8000 × 8000, beyond any photo a phone takes.
    static constexpr qint64 maxSourcePixels = 64'000'000;
    // The bound when no shown size is given.
    static constexpr int maxEdge = 2048;

    // Fit the picture inside the shown size, or cover it (for a crop).
    enum class Fit { inside, cover };

    // An empty image, with the reason in `error`, when the picture cannot be decoded or is too large.
    static QImage decode(QIODevice& device, QSize shown, Fit fit, QString* error);
};

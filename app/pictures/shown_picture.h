#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

// Decodes a picture from outside no larger than it is shown. Only the raster kinds a phone shows
// are read, each as the kind its first bytes tell (RasterPictureFormat); any other is "not a
// picture". A PNG is read row by row into a reduced copy and a JPEG is scaled by its decoder, so
// neither is held whole; a kind that can only be decoded whole is refused, before any decoding,
// when that would take more than `memoryBudget`. A picture of more than `maxSourcePixels` is
// refused from its header, and one that ends early is refused rather than shown with its missing
// part made up. What a decode is counted to build is reserved, before its reader runs, from the
// memory that every decode under way shares (DecodeReservation): a decode waits there for room, so
// the memory of decodes never adds up, however many pictures are shown at once and on however many
// threads. Slow for large pictures: call it on PictureThreads.
class ShownPicture {
public:
    // 8000 × 8000, beyond any photo a phone takes.
    static constexpr qint64 maxSourcePixels = 64'000'000;
    // The bound when no shown size is given.
    static constexpr int maxEdge = 2048;
    // The most memory that decoding one picture may take.
    static constexpr qint64 memoryBudget = 64 * 1024 * 1024;

    // Fit the picture inside the shown size, or cover it (for a crop).
    enum class Fit { inside, cover };

    // The most memory that decoding one of the user's own photos may take (the photo library's, a
    // camera file): a 12 MP progressive JPEG in full colour keeps 72 MB of coefficients, whatever
    // size it is shown at.
    static constexpr qint64 photoBudget = 128 * 1024 * 1024;
    // The most memory that decoding a photo the user picked may take (an import, a ticket photo):
    // a 48 MP progressive JPEG in full colour keeps 288 MB of coefficients. Picked photos are
    // decoded one at a time, and one at this budget alone.
    static constexpr qint64 pickedPhotoBudget = 320 * 1024 * 1024;

    // An empty image, with the reason in `error`, when the picture cannot be decoded or is too large.
    static QImage decode(QIODevice& device, QSize shown, Fit fit, QString* error);
    // One of the user's own photos, as decode() reads a picture but within photoBudget and turned
    // upright as its orientation tag says. `source` is given the size of the file's picture.
    static QImage decodePhoto(QIODevice& device, QSize shown, Fit fit, QString* error, QSize* source = nullptr);
    // A photo the user picked, as decodePhoto() reads one but within pickedPhotoBudget, once the one
    // picked before has been decoded. Fits inside `shown`, or inside `smaller` if given where
    // `shown` would pass the budget: which, its headers tell, so the photo is decoded once.
    static QImage decodePicked(QIODevice& device, QSize shown, QString* error, QSize* source = nullptr,
                               QSize smaller = {});
};

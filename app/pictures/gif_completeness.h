#pragma once

#include <QString>

class QIODevice;

// Whether the first picture of a GIF, the one shown, holds all its pixels. Qt's reader shows one
// whose data stops before its last pixel with the rest filled in, as it found its canvas.
class GifCompleteness {
public:
    // Empty when every pixel is there; otherwise the reason. The device, opened for reading and
    // not sequential, is left where it was.
    static QString check(QIODevice& device);
};

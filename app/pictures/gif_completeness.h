#pragma once

#include <QSize>
#include <QString>

class QIODevice;

// Whether the first picture of a GIF, the one shown, holds all its pixels. Qt's reader shows one
// whose data stops before its last pixel with the rest filled in, as it found its canvas.
class GifCompleteness {
public:
    // The images Qt's reader builds for the first picture, whatever size the file tells.
    struct Built {
        // The logical screen's, a side the screen gives as nought reaching the far edge of the picture.
        QSize canvas;
        // The part of the screen the picture covers, which the reader keeps aside to put back after
        // it when its disposal is "restore previous"; empty for any other disposal.
        QSize kept{0, 0};
    };

    // Empty when every pixel is there; otherwise the reason. The device, opened for reading and
    // not sequential, is left where it was. `end`, when given, is set just past the bytes that
    // the first picture takes and the one after them (where the check stopped, when it failed):
    // Qt's reader looks through the whole file for its pictures' sizes. `built`, when given, is set
    // from the first picture's descriptor and the control extension before it; it is left as it was
    // when no picture is found.
    static QString check(QIODevice& device, qint64* end = nullptr, Built* built = nullptr);
};

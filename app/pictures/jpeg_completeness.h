#pragma once

#include <QString>
#include <QtGlobal>

class QIODevice;

// Whether a JPEG holds the data of every pixel its header claims. Qt's reader shows one whose
// scan ends early grey where the data is missing (a file cut short and closed again, a header
// claiming more than its scan holds), while to it a JPEG that lacks only its closing marker ends
// early, however whole its rows. Reads the scans through libjpeg at its smallest scale, within
// the memory a picture may take and refusing more scans, or more work in them, than encoders
// write; an arithmetic-coded JPEG is refused before any scan.
class JpegCompleteness {
public:
    // Far beyond what encoders write (libjpeg's own progressive scripts: 10 scans at most), and
    // each scan may take a pass over the picture, twice (here, then Qt's reader).
    static constexpr int maxScans = 200;
    // Each scan takes a pass over the blocks of the components it carries, however few bits it
    // brings: the passes over the whole picture that its scans may take together. libjpeg's own
    // progressive scripts (cjpeg, jpegtran, ImageMagick) take 6 for grey and under 6 for colour.
    static constexpr int maxPasses = 12;

    // Empty when every pixel is there; otherwise the reason. Decoding may take at most
    // `memoryBudget` bytes. The device, opened for reading and not sequential, is left where it was.
    static QString check(QIODevice& device, qint64 memoryBudget);
};

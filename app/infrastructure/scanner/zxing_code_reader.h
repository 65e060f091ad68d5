#pragma once

#include "domain/scanner/read_code_response.h"
#include "infrastructure/scanner/luminance_image.h"
#include "infrastructure/scanner/scan_line.h"

#include <optional>

// A read and whether it stands on its own: a retail read counts as such only when a scan line away
// from those that agreed on it gives it too. A retail read comes with the line across the middle
// of those it was read on.
struct ZxingRead {
    ReadCodeResponse code;
    bool seenAwayFromItsLines = true;
    ScanLine line;
};

// zxing-cpp over the app's seven symbologies, asking for one result: the reader for several
// results aborts the process on some real photos of UPC-E codes.
class ZxingCodeReader {
public:
    // A retail symbol counts once three scan lines decode it alike.
    std::optional<ReadCodeResponse> read(const LuminanceImage& image) const;
    // The same read, telling whether a retail symbol is read away from its lines too.
    std::optional<ZxingRead> readCheckingLines(const LuminanceImage& image) const;
    // Only the retail symbologies, taking a symbol that a single scan line crosses. Some of its
    // reads are wrong, so one counts only once another read confirms it.
    std::optional<ZxingRead> readRetailOnOneLine(const LuminanceImage& image) const;
};

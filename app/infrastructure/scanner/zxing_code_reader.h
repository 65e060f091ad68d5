#pragma once

#include "domain/scanner/read_code_response.h"
#include "infrastructure/scanner/luminance_image.h"

#include <optional>

// zxing-cpp over the app's seven symbologies, asking for one result: the reader for several
// results aborts the process on some real photos of UPC-E codes.
class ZxingCodeReader {
public:
    std::optional<ReadCodeResponse> read(const LuminanceImage& image) const;
    // Only the retail symbologies, taking a symbol that a single scan line crosses. Some reads
    // of it are wrong where the usual read is right, so it serves only as a last retry.
    std::optional<ReadCodeResponse> readRetailOnOneLine(const LuminanceImage& image) const;
};

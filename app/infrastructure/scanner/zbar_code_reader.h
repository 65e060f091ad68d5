#pragma once

#include "domain/scanner/read_code_response.h"
#include "infrastructure/scanner/luminance_image.h"

#include <optional>

// A read of ZBar and how many of its scan lines decoded it alike.
struct ZbarRead {
    ReadCodeResponse code;
    int scanLines = 0;
};

// ZBar over QR codes and the retail symbologies. It reads some blurred or badly lit codes that
// zxing-cpp misses. Each picture gets a scanner of its own, so no result depends on the picture
// read before.
class ZbarCodeReader {
public:
    // ZBar scans every `lineSpacing`-th row and column: fewer lines cost less and still cross
    // most codes.
    explicit ZbarCodeReader(int lineSpacing = 1);

    std::optional<ReadCodeResponse> read(const LuminanceImage& image) const;
    std::optional<ZbarRead> readCountingLines(const LuminanceImage& image) const;

private:
    int lineSpacing_;
};

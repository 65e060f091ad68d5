#pragma once

#include "infrastructure/scanner/zbar_read.h"

// ZBar over QR codes and the retail symbologies, in libTivoraZbar.so, opened on the first read. It
// reads some blurred or badly lit codes that zxing-cpp misses. Each picture gets a scanner of its
// own, so no result depends on the picture read before. Without the library the error is logged
// once and ZBar reads nothing.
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

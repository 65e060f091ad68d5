#pragma once

#include "domain/scanner/read_code_response.h"
#include "infrastructure/scanner/luminance_image.h"
#include "infrastructure/scanner/scan_line.h"

#include <optional>

// A read of ZBar, how many of its scan lines decoded it alike and, for a linear symbol, a line
// across it through the middle of those lines.
struct ZbarRead {
    ReadCodeResponse code;
    int scanLines = 0;
    ScanLine line;
};

// The entry point "tivora_zbar_read" of libTivoraZbar.so: the first symbol of a picture that is
// not empty that ZBar reads and trusts, scanning every `lineSpacing`-th row and column.
using ZbarReadEntry = std::optional<ZbarRead>(const LuminanceImage& image, int lineSpacing);

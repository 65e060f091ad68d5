#pragma once

#include "domain/scanner/read_code_response.h"
#include "infrastructure/scanner/luminance_image.h"
#include "infrastructure/scanner/zbar_code_reader.h"
#include "infrastructure/scanner/zxing_code_reader.h"

#include <QImage>

#include <optional>

// Reads the first code of a greyscale picture: zxing-cpp first, then ZBar when zxing-cpp finds
// nothing. Each reads codes the other misses.
class CodeDetector {
public:
    std::optional<ReadCodeResponse> detect(const LuminanceImage& image);
    // Any picture; it is read in greyscale.
    std::optional<ReadCodeResponse> detect(const QImage& picture);

private:
    ZxingCodeReader zxing_;
    ZbarCodeReader zbar_;
};

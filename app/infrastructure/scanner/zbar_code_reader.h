#pragma once

#include "domain/scanner/read_code_response.h"
#include "infrastructure/scanner/luminance_image.h"

#include <memory>
#include <optional>

namespace zbar {
struct zbar_image_scanner_s;
}

// ZBar over QR codes and the retail symbologies. It reads some blurred or badly lit codes that
// zxing-cpp misses.
class ZbarCodeReader {
public:
    ZbarCodeReader();
    ~ZbarCodeReader();

    std::optional<ReadCodeResponse> read(const LuminanceImage& image);

private:
    struct ScannerDeleter {
        void operator()(zbar::zbar_image_scanner_s* scanner) const;
    };
    std::unique_ptr<zbar::zbar_image_scanner_s, ScannerDeleter> scanner_;
};

/*
 * Runs ZBar through an entry point looked up in a feature library. An empty picture or a missing
 * entry gives no read.
 */
#include "infrastructure/scanner/zbar_code_reader.h"

#include "core/plugins/feature_libraries.h"

namespace {

// The second reader: without its library zxing-cpp reads alone.
ZbarReadEntry* zbarRead() {
    // The static means the lookup happens once. A null result stays null for the rest of the
    // process.
    static ZbarReadEntry* const entry = FeatureLibraries::zbar().entryOrNull<ZbarReadEntry>("tivora_zbar_read");
    return entry;
}

}  // namespace

ZbarCodeReader::ZbarCodeReader(int lineSpacing) : lineSpacing_(lineSpacing) {}

std::optional<ReadCodeResponse> ZbarCodeReader::read(const LuminanceImage& image) const {
    const auto hit = readCountingLines(image);
    // Keeps only the code and drops the scan-line count and the line.
    return hit ? std::optional(hit->code) : std::nullopt;
}

std::optional<ZbarRead> ZbarCodeReader::readCountingLines(const LuminanceImage& image) const {
    if (image.isEmpty() || !zbarRead())
        return std::nullopt;
    return zbarRead()(image, lineSpacing_);
}

#include "infrastructure/scanner/zbar_code_reader.h"

#include "core/plugins/feature_library.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcZbar, "tivora.scanner.zbar")

ZbarReadEntry* zbarRead() {
    static FeatureLibrary library(QStringLiteral("libTivoraZbar.so"), QStringLiteral("ZBar"));
    static ZbarReadEntry* const entry = library.entryOrNull<ZbarReadEntry>("tivora_zbar_read", lcZbar);
    return entry;
}

}  // namespace

ZbarCodeReader::ZbarCodeReader(int lineSpacing) : lineSpacing_(lineSpacing) {}

std::optional<ReadCodeResponse> ZbarCodeReader::read(const LuminanceImage& image) const {
    const auto hit = readCountingLines(image);
    return hit ? std::optional(hit->code) : std::nullopt;
}

std::optional<ZbarRead> ZbarCodeReader::readCountingLines(const LuminanceImage& image) const {
    if (image.isEmpty() || !zbarRead())
        return std::nullopt;
    return zbarRead()(image, lineSpacing_);
}

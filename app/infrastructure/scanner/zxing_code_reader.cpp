#include "infrastructure/scanner/zxing_code_reader.h"

#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <cstddef>

namespace {

using ZXing::BarcodeFormat;

CodeSymbologies symbologyOf(BarcodeFormat format) {
    switch (format) {
    case BarcodeFormat::QRCode:
        return CodeSymbologies::QR_CODE;
    case BarcodeFormat::EAN8:
        return CodeSymbologies::EAN_8;
    case BarcodeFormat::EAN13:
        return CodeSymbologies::EAN_13;
    case BarcodeFormat::UPCA:
        return CodeSymbologies::UPCA;
    case BarcodeFormat::UPCE:
        return CodeSymbologies::UPCE;
    case BarcodeFormat::DataMatrix:
        return CodeSymbologies::DATA_MATRIX;
    case BarcodeFormat::Aztec:
        return CodeSymbologies::AZTEC;
    default:
        return CodeSymbologies::UNKNOWN;
    }
}

constexpr auto retailFormats = BarcodeFormat::EAN13 | BarcodeFormat::EAN8 | BarcodeFormat::UPCA | BarcodeFormat::UPCE;

// Two neighbouring scan lines across a turned or slanted retail code can cross the same wrong
// bars and agree on another valid number; a third line seldom does, but a steep slant can do that too.
constexpr int retailLineCount = 3;

ZXing::DecodeHints appHints() {
    ZXing::DecodeHints hints;
    hints.setFormats(BarcodeFormat::QRCode | BarcodeFormat::DataMatrix | BarcodeFormat::Aztec | retailFormats);
    hints.setMinLineCount(retailLineCount);
    return hints;
}

ZXing::DecodeHints retailOnOneLineHints() {
    ZXing::DecodeHints hints;
    hints.setFormats(retailFormats);
    hints.setMinLineCount(1);
    return hints;
}

ZXing::Result resultOf(const LuminanceImage& image, const ZXing::DecodeHints& hints) {
    if (image.isEmpty())
        return {};
    const ZXing::ImageView view(image.data, image.width, image.height, ZXing::ImageFormat::Lum, image.bytesPerRow);
    return ZXing::ReadBarcode(view, hints);
}

std::optional<ReadCodeResponse> responseOf(const ZXing::Result& result) {
    if (!result.isValid())
        return std::nullopt;
    return ReadCodeResponse(QString::fromStdString(result.text()), symbologyOf(result.format()));
}

std::optional<ReadCodeResponse> readWith(const LuminanceImage& image, const ZXing::DecodeHints& hints) {
    return responseOf(resultOf(image, hints));
}

// The rows (or, for a code standing upright, the columns) of a picture before `from`, or from `from` on.
LuminanceImage rowsBefore(const LuminanceImage& image, int from) {
    return {image.data, image.width, from, image.bytesPerRow};
}
LuminanceImage rowsFrom(const LuminanceImage& image, int from) {
    return {image.data + std::ptrdiff_t(from) * image.bytesPerRow, image.width, image.height - from, image.bytesPerRow};
}
LuminanceImage columnsBefore(const LuminanceImage& image, int from) {
    return {image.data, from, image.height, image.bytesPerRow};
}
LuminanceImage columnsFrom(const LuminanceImage& image, int from) {
    return {image.data + from, image.width - from, image.height, image.bytesPerRow};
}

// Where a slant or a curve squeezes the bars, a few neighbouring scan lines can agree on another
// valid number that no line further along the bars gives. A retail read counts once lines apart
// from each other give it: its own lines, where the lines between them failed, or one above or
// below them.
bool readAwayFromItsLines(const LuminanceImage& image, const ZXing::Result& result,
                          const ZXing::DecodeHints& oneLine) {
    const auto position = result.position();
    const bool upright = result.orientation() % 180 != 0;
    const int extent = upright ? image.width : image.height;
    const int gap = std::max(3, extent / 80);
    int first = extent;
    int last = -1;
    for (const auto& corner :
         {position.topLeft(), position.topRight(), position.bottomLeft(), position.bottomRight()}) {
        first = std::min(first, upright ? corner.x : corner.y);
        last = std::max(last, upright ? corner.x : corner.y);
    }
    if (last - first >= gap)
        return true;
    const int before = first - gap;
    const int after = last + gap + 1;
    const auto same = [&](const LuminanceImage& part) {
        const ZXing::Result other = resultOf(part, oneLine);
        return other.isValid() && other.text() == result.text() && other.format() == result.format();
    };
    if (before > 0 && same(upright ? columnsBefore(image, before) : rowsBefore(image, before)))
        return true;
    return after < extent && same(upright ? columnsFrom(image, after) : rowsFrom(image, after));
}

// The line halfway between the first and the last scan line that decoded a linear symbol, through
// the middle of their pixels; the position's left corners are where the symbol starts, whichever
// way it is turned.
ScanLine lineOf(const ZXing::Result& result) {
    const auto& position = result.position();
    const auto middle = [](ZXing::PointI a, ZXing::PointI b) {
        return QPointF((a.x + b.x) / 2.0 + 0.5, (a.y + b.y) / 2.0 + 0.5);
    };
    return {middle(position.topLeft(), position.bottomLeft()), middle(position.topRight(), position.bottomRight())};
}

}  // namespace

std::optional<ReadCodeResponse> ZxingCodeReader::read(const LuminanceImage& image) const {
    static const ZXing::DecodeHints hints = appHints();
    return readWith(image, hints);
}

std::optional<ZxingRead> ZxingCodeReader::readCheckingLines(const LuminanceImage& image) const {
    static const ZXing::DecodeHints hints = appHints();
    static const ZXing::DecodeHints oneLine = retailOnOneLineHints();
    const ZXing::Result result = resultOf(image, hints);
    const auto code = responseOf(result);
    if (!code)
        return std::nullopt;
    const bool seenAway = !retailFormats.testFlag(result.format()) || readAwayFromItsLines(image, result, oneLine);
    return ZxingRead{*code, seenAway, lineOf(result)};
}

std::optional<ZxingRead> ZxingCodeReader::readRetailOnOneLine(const LuminanceImage& image) const {
    static const ZXing::DecodeHints hints = retailOnOneLineHints();
    const ZXing::Result result = resultOf(image, hints);
    const auto code = responseOf(result);
    if (!code)
        return std::nullopt;
    return ZxingRead{*code, false, lineOf(result)};
}

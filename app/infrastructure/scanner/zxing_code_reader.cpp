#include "infrastructure/scanner/zxing_code_reader.h"

#include <ZXing/ReadBarcode.h>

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
// bars and agree on another valid number; a third line seldom does.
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

std::optional<ReadCodeResponse> readWith(const LuminanceImage& image, const ZXing::DecodeHints& hints) {
    if (image.isEmpty())
        return std::nullopt;
    const ZXing::ImageView view(image.data, image.width, image.height, ZXing::ImageFormat::Lum, image.bytesPerRow);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    return ReadCodeResponse(QString::fromStdString(result.text()), symbologyOf(result.format()));
}

}  // namespace

std::optional<ReadCodeResponse> ZxingCodeReader::read(const LuminanceImage& image) const {
    static const ZXing::DecodeHints hints = appHints();
    return readWith(image, hints);
}

std::optional<ReadCodeResponse> ZxingCodeReader::readRetailOnOneLine(const LuminanceImage& image) const {
    static const ZXing::DecodeHints hints = retailOnOneLineHints();
    return readWith(image, hints);
}

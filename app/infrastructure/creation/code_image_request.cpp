/*
 * Turns a stored record into the renderer's request and maps the request's format onto a zxing-cpp
 * symbology. The record's dynamic type chooses the layout. Two-dimensional codes carry their style
 * colours; retail barcodes keep the default colours.
 */
#include "infrastructure/creation/code_image_request.h"

#include "domain/codes/barcode.h"
#include "domain/codes/bidimensional_code.h"
#include "infrastructure/creation/unsupported_code_image_exception.h"

namespace {

CodeImageFormat bidimensionalFormat(EncodingType encoding) {
    switch (encoding) {
    case EncodingType::qr: return CodeImageFormat::qrCode;
    case EncodingType::dataMatrix: return CodeImageFormat::dataMatrix;
    case EncodingType::aztec: return CodeImageFormat::aztec;
    case EncodingType::barcode: break;
    }
    // Reached for the barcode encoding, and for a value outside the enumeration: such a
    // two-dimensional record is drawn as EAN-13.
    return CodeImageFormat::ean13;
}

CodeImageFormat barcodeFormat(BarcodeType type) {
    switch (type) {
    case BarcodeType::ean8: return CodeImageFormat::ean8;
    case BarcodeType::ean13: return CodeImageFormat::ean13;
    case BarcodeType::upca: return CodeImageFormat::upcA;
    case BarcodeType::upce: return CodeImageFormat::upcE;
    case BarcodeType::unknown: break;
    }
    // The unknown type, and any value outside the enumeration, end here, so a request never holds
    // an unmapped barcode format.
    throw UnsupportedCodeImageException(QStringLiteral("Barcode type not supported"));
}

}  // namespace

CodeImageRequest CodeImageRequest::of(const CodeObject& code) {
    // Tested first, so a record that is both kinds of code takes the two-dimensional layout.
    if (dynamic_cast<const BidimensionalCode*>(&code)) {
        const CodeObjectStyle& style = code.codeObjectStyle();
        return {Layout::bidimensional, bidimensionalFormat(code.encodingType()), code.message(),
                style.foregroundColor(), style.backgroundColor()};
    }
    if (const auto* retail = dynamic_cast<const Barcode*>(&code))
        return barcode(barcodeFormat(retail->barcodeType()), code.message());
    throw UnsupportedCodeImageException(QStringLiteral("CodeObject type not supported"));
}

CodeImageRequest CodeImageRequest::barcode(CodeImageFormat format, QString digits) {
    return {Layout::retailBarcode, format, std::move(digits)};
}

ZXing::BarcodeFormat CodeImageRequest::symbology() const {
    switch (format) {
    case CodeImageFormat::qrCode: return ZXing::BarcodeFormat::QRCode;
    case CodeImageFormat::dataMatrix: return ZXing::BarcodeFormat::DataMatrix;
    case CodeImageFormat::aztec: return ZXing::BarcodeFormat::Aztec;
    case CodeImageFormat::ean8: return ZXing::BarcodeFormat::EAN8;
    case CodeImageFormat::ean13: return ZXing::BarcodeFormat::EAN13;
    case CodeImageFormat::upcA: return ZXing::BarcodeFormat::UPCA;
    case CodeImageFormat::upcE: return ZXing::BarcodeFormat::UPCE;
    }
    // Only reached for a value outside the enumeration, since every named format returns above.
    return ZXing::BarcodeFormat::None;
}

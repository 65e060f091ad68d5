#include "infrastructure/creation/zxing_create_qr_code_image.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <algorithm>
#include <string>

namespace {

bool isAscii(const QString& text) {
    return std::ranges::all_of(text, [](QChar character) { return character.unicode() < 0x80; });
}

bool isLatin1(const QString& text) {
    return std::ranges::all_of(text, [](QChar character) { return character.unicode() < 0x100; });
}

ZXing::MultiFormatWriter writerFor(const CodeImageRequest& request) {
    ZXing::MultiFormatWriter writer(request.symbology());
    // Level 1 of the writer's 0-8 scale is QR error-correction level L; Aztec keeps the encoder's 33 %.
    if (request.format == CodeImageFormat::qrCode)
        writer.setEccLevel(1);
    return writer;
}

ZXing::BitMatrix encodeAsUtf8(const CodeImageRequest& request, int side) {
    ZXing::MultiFormatWriter writer = writerFor(request);
    std::wstring data = request.text.toStdWString();
    // Text beyond ASCII goes in as UTF-8, never as Latin-1 bytes that readers take for another
    // character set. The QR writer marks it with its ECI; the Aztec and Data Matrix writers have no
    // such marker, and readers recognise the UTF-8 bytes themselves.
    if (!isAscii(request.text)) {
        writer.setEncoding(ZXing::CharacterSet::UTF8);
        if (request.format == CodeImageFormat::dataMatrix) {
            // The Data Matrix writer takes Latin-1 characters only: the text goes in as its UTF-8 bytes.
            data.clear();
            for (const char byte : request.text.toUtf8())
                data.push_back(static_cast<wchar_t>(static_cast<unsigned char>(byte)));
        }
    }
    return writer.encode(data, side, side);
}

// One byte a character: the symbol's own default character set, which a reader takes when no
// marker names another. A scanned code of raw bytes reads back as such text.
ZXing::BitMatrix encodeAsLatin1(const CodeImageRequest& request, int side) {
    ZXing::MultiFormatWriter writer = writerFor(request);
    writer.setEncoding(ZXing::CharacterSet::ISO8859_1);
    return writer.encode(request.text.toStdWString(), side, side);
}

ZXing::BitMatrix encode(const CodeImageRequest& request, int side) {
    try {
        return encodeAsUtf8(request, side);
    } catch (const std::exception&) {
        // Each character past ASCII takes two bytes as UTF-8: a full symbol of bytes read as
        // Latin-1 text no longer fits that way, yet fits again as the bytes it was read from.
        if (isAscii(request.text) || !isLatin1(request.text))
            throw;
    }
    return encodeAsLatin1(request, side);
}

}  // namespace

QImage ZxingCreateQrCodeImage::draw(const CodeImageRequest& request) {
    const int side = size - 2 * margin;
    const ZXing::BitMatrix matrix = encode(request, side);

    QImage image(size, size, QImage::Format_RGB32);
    const QRgb background = qRgb(qRed(request.background), qGreen(request.background), qBlue(request.background));
    image.fill(background);
    // The modules lie on the one background colour, so the foreground blends into one colour.
    const int alpha = qAlpha(request.foreground);
    const auto blend = [&](int ink, int paper) { return (ink * alpha + paper * (255 - alpha) + 127) / 255; };
    const QRgb ink =
        qRgb(blend(qRed(request.foreground), qRed(background)), blend(qGreen(request.foreground), qGreen(background)),
             blend(qBlue(request.foreground), qBlue(background)));
    for (int y = 0; y < std::min(matrix.height(), side); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(margin + y)) + margin;
        for (int x = 0; x < std::min(matrix.width(), side); ++x) {
            if (matrix.get(x, y))
                line[x] = ink;
        }
    }
    return image;
}

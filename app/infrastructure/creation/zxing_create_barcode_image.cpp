/*
 * Draws retail barcodes. The image size comes from the format, and the font's line height is taken
 * off the bottom for the digits. zxing-cpp fills the rest with bars, and the digits are painted
 * centred below them. The font is registered once per process through a function-local static.
 */
#include "infrastructure/creation/zxing_create_barcode_image.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <stdexcept>

namespace {

constexpr int digitsPixelSize = 48;

// The bundled font, so that the digits do not depend on the fonts of the machine; registered at
// the first call.
const QString& digitsFamily() {
    // Initialised once through thread-safe static initialisation. If the font is missing, the
    // exception leaves the static uninitialised, so the next call tries to register it again.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/DejaVuSans.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            throw std::runtime_error("the bundled font DejaVu Sans is missing");
        return families.first();
    }();
    return family;
}

QFont digitsFont() {
    QFont font(digitsFamily());
    font.setPixelSize(digitsPixelSize);
    return font;
}

}  // namespace

void ZxingCreateBarcodeImage::loadFont() {
    digitsFamily();
}

QSize ZxingCreateBarcodeImage::sizeOf(CodeImageFormat format) {
    // EAN-8 and UPC-E hold fewer digits and get the smaller canvas.
    const bool small = format == CodeImageFormat::ean8 || format == CodeImageFormat::upcE;
    return small ? QSize(424, 220) : QSize(600, 280);
}

QImage ZxingCreateBarcodeImage::draw(const CodeImageRequest& request) {
    const QSize size = sizeOf(request.format);
    const QFont font = digitsFont();
    const int digitsHeight = QFontMetrics(font).height();
    // The bars get whatever the digits' line leaves, for example 280 pixels minus the font height
    // for EAN-13.
    const int barsHeight = size.height() - digitsHeight;
    const ZXing::BitMatrix bars =
        ZXing::MultiFormatWriter(request.symbology()).encode(request.text.toStdWString(), size.width(), barsHeight);

    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Both loops are clamped because the writer's matrix may differ from the requested size. Bits
    // beyond the canvas are dropped, and missing ones stay white.
    for (int y = 0; y < std::min(bars.height(), barsHeight); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < std::min(bars.width(), size.width()); ++x) {
            if (bars.get(x, y))
                line[x] = 0xFF000000;
        }
    }
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(QRect(0, barsHeight, size.width(), digitsHeight), Qt::AlignCenter, request.text);
    return image;
}

/*
 * Paints a QR Code preview. Each setter that changes a value encodes the whole image again, and
 * `paint` only scales the cached image into the item.
 */
#include "ui/creation/colours/qr_code_preview.h"

#include "infrastructure/creation/code_image_request.h"
#include "infrastructure/creation/zxing_create_qr_code_image.h"

#include <QPainter>

QrCodePreview::QrCodePreview(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void QrCodePreview::setMessage(const QString& message) {
    // The equality check means rebinding the same value neither encodes again nor emits `changed`.
    if (message == message_)
        return;
    message_ = message;
    redraw();
}

void QrCodePreview::setForeground(const QColor& color) {
    if (color == foreground_)
        return;
    foreground_ = color;
    redraw();
}

void QrCodePreview::setBackground(const QColor& color) {
    if (color == background_)
        return;
    background_ = color;
    redraw();
}

void QrCodePreview::redraw() {
    // The image is cleared first, so an empty message or a failed encode leaves `drawn` false.
    image_ = {};
    if (!message_.isEmpty()) {
        const CodeImageRequest request{CodeImageRequest::Layout::bidimensional, CodeImageFormat::qrCode, message_,
                                       foreground_.rgba(), background_.rgba()};
        try {
            image_ = ZxingCreateQrCodeImage::draw(request);
        } catch (const std::exception&) {
            // A text too long for a QR Code leaves the preview empty.
        }
    }
    update();
    // `changed` is emitted even when the image stays null, so QML reads `drawn` again.
    Q_EMIT changed();
}

void QrCodePreview::paint(QPainter* painter) {
    if (image_.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), image_);
}

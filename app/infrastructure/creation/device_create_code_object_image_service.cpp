/*
 * Renders records to JPEG. The request is built on the caller's thread, and the layout chooses the
 * barcode or the two-dimensional drawer. The picture is drawn on a worker and then encoded at full
 * quality. fits runs the same drawing synchronously to test whether a record can be drawn.
 */
#include "infrastructure/creation/device_create_code_object_image_service.h"

#include "core/async/run_in_background.h"
#include "infrastructure/creation/zxing_create_barcode_image.h"
#include "infrastructure/creation/zxing_create_qr_code_image.h"

#include <QBuffer>
#include <QImageWriter>

#include <stdexcept>

QCoro::Task<QByteArray> DeviceCreateCodeObjectImageService::execute(std::shared_ptr<const CodeObject> code) {
    // Built before any background work, so an unsupported record throws straight to the caller.
    const CodeImageRequest request = CodeImageRequest::of(*code);
    if (request.layout == CodeImageRequest::Layout::retailBarcode)
        ZxingCreateBarcodeImage::loadFont();
    // The request is captured by value, so the worker owns its copy after this frame suspends.
    auto rendering = runInBackground([request] { return render(request); });
    co_return co_await std::move(rendering);
}

bool DeviceCreateCodeObjectImageService::fits(const CodeObject& code) const {
    // Any std::exception from building the request or from drawing gives false, as does a null
    // image.
    try {
        const CodeImageRequest request = CodeImageRequest::of(code);
        const QImage image = request.layout == CodeImageRequest::Layout::retailBarcode
                                 ? ZxingCreateBarcodeImage::draw(request)
                                 : ZxingCreateQrCodeImage::draw(request);
        return !image.isNull();
    } catch (const std::exception&) {
        return false;
    }
}

QByteArray DeviceCreateCodeObjectImageService::render(const CodeImageRequest& request) {
    const QImage image = request.layout == CodeImageRequest::Layout::retailBarcode
                             ? ZxingCreateBarcodeImage::draw(request)
                             : ZxingCreateQrCodeImage::draw(request);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    if (!writer.write(image))
        throw std::runtime_error("JPEG encoding failed: " + writer.errorString().toStdString());
    return bytes;
}

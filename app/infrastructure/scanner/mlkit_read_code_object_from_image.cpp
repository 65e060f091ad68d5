#include "infrastructure/scanner/mlkit_read_code_object_from_image.h"

#include "core/async/run_in_background.h"
#include "core/di/service_locator.h"
#include "domain/scanner/malformed_image_picker_exception.h"
#include "infrastructure/scanner/code_detector.h"
#include "pictures/raster_picture_format.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcImageReader, "tivora.scanner.image")

std::optional<ReadCodeResponse> readPicture(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<QByteArray> format = RasterPictureFormat::of(buffer);
    if (!format)
        throw MalformedImagePickerException(QStringLiteral("the chosen picture cannot be decoded: ") +
                                            RasterPictureFormat::refusal());
    QImageReader reader(&buffer);
    RasterPictureFormat::holdTo(reader, *format);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw MalformedImagePickerException(QStringLiteral("the chosen picture cannot be decoded: ") + reader.errorString());
    return CodeDetector(DetectionEffort::Photo).detect(picture);
}

}  // namespace

MLKitReadCodeObjectFromImage::MLKitReadCodeObjectFromImage()
    : messageFactory_(ServiceLocator::instance().get<CodeObjectMessageFactory>()) {}

QCoro::Task<std::shared_ptr<const CodeObject>> MLKitReadCodeObjectFromImage::execute(QByteArray bytes) {
    qCDebug(lcImageReader).noquote() << QStringLiteral("[DECODE FROM IMAGE] Using MLKit");
    // A photo of many megapixels takes a while to decode and search: the window stays responsive.
    auto reading = runInBackground([bytes = std::move(bytes)] { return readPicture(bytes); });
    const auto hit = co_await std::move(reading);
    if (!hit)
        co_return std::shared_ptr<const CodeObject>();
    const auto messageFactory = messageFactory_;
    co_return co_await messageFactory->execute(hit->text(), hit->symbology());
}

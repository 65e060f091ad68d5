#include "infrastructure/scanner/mlkit_read_code_object_from_image.h"

#include "core/di/service_locator.h"
#include "domain/scanner/malformed_image_picker_exception.h"
#include "infrastructure/scanner/code_detector.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcImageReader, "tivora.scanner.image")
}

MLKitReadCodeObjectFromImage::MLKitReadCodeObjectFromImage()
    : messageFactory_(ServiceLocator::instance().get<CodeObjectMessageFactory>()) {}

QCoro::Task<std::shared_ptr<const CodeObject>> MLKitReadCodeObjectFromImage::execute(QByteArray bytes) {
    qCDebug(lcImageReader).noquote() << QStringLiteral("[DECODE FROM IMAGE] Using MLKit");
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw MalformedImagePickerException(QStringLiteral("the chosen picture cannot be decoded: ") + reader.errorString());
    const std::shared_ptr<const CodeObject> noRecord;
    const CodeDetector detector(DetectionEffort::Photo);
    const auto hit = detector.detect(picture);
    if (!hit)
        co_return noRecord;
    const auto messageFactory = messageFactory_;
    co_return co_await messageFactory->execute(hit->text(), hit->symbology());
}

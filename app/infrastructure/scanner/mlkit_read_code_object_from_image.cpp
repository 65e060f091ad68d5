#include "infrastructure/scanner/mlkit_read_code_object_from_image.h"

#include "infrastructure/scanner/code_detector.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcImageReader, "tivora.scanner.image")
}

QCoro::Task<std::optional<ReadCodeResponse>> MLKitReadCodeObjectFromImage::execute(QByteArray bytes) {
    qCDebug(lcImageReader).noquote() << QStringLiteral("[DECODE FROM IMAGE] Using MLKit");
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        co_return std::nullopt;
    CodeDetector detector;
    co_return detector.detect(picture);
}

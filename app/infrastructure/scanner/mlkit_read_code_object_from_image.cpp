#include "infrastructure/scanner/mlkit_read_code_object_from_image.h"

#include "core/async/run_in_background.h"
#include "core/di/service_locator.h"
#include "domain/scanner/malformed_image_picker_exception.h"
#include "infrastructure/scanner/code_detector.h"
#include "pictures/picture_threads.h"
#include "pictures/shown_picture.h"

#include <QBuffer>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcImageReader, "tivora.scanner.image")

// The longest side a photo is searched at: a code photographed by a phone keeps a few pixels a
// module, and a JPEG of a phone's photo is read at half its size or less by its decoder, within
// the memory a picked photo may take (a 48 MP one at a quarter, progressive or not).
constexpr int searchedSide = 2000;

std::optional<ReadCodeResponse> readPicture(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    const QImage picture = ShownPicture::decodePicked(buffer, QSize(searchedSide, searchedSide), &error);
    if (picture.isNull())
        throw MalformedImagePickerException(QStringLiteral("the chosen picture cannot be decoded: ") + error);
    return CodeDetector(DetectionEffort::Photo).detect(picture);
}

}  // namespace

MLKitReadCodeObjectFromImage::MLKitReadCodeObjectFromImage()
    : messageFactory_(ServiceLocator::instance().get<CodeObjectMessageFactory>()) {}

QCoro::Task<std::shared_ptr<const CodeObject>> MLKitReadCodeObjectFromImage::execute(QByteArray bytes) {
    qCDebug(lcImageReader).noquote() << QStringLiteral("[DECODE FROM IMAGE] Using MLKit");
    // A photo of many megapixels takes a while to decode and search: the window stays responsive,
    // and quitting does not wait for it without end.
    auto reading = runInBackground(PictureThreads::picks(), [bytes = std::move(bytes)] { return readPicture(bytes); });
    const auto hit = co_await std::move(reading);
    if (!hit)
        co_return std::shared_ptr<const CodeObject>();
    const auto messageFactory = messageFactory_;
    co_return co_await messageFactory->execute(hit->text(), hit->symbology());
}

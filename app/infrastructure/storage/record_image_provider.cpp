#include "infrastructure/storage/record_image_provider.h"

#include "core/errors/error_description.h"
#include "infrastructure/storage/file_access_exception.h"
#include "infrastructure/storage/io_image_barcode_product_repository.h"
#include "infrastructure/storage/io_image_code_object_repository.h"
#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/temp_image_barcode_product_repository.h"
#include "infrastructure/storage/temp_image_code_object_repository.h"
#include "core/logging/picture_failures.h"
#include "pictures/decode_reservation.h"
#include "pictures/picture_response.h"
#include "pictures/shown_picture.h"

#include <QBuffer>
#include <QImage>
#include <QLoggingCategory>
#include <QQmlEngine>

namespace {

Q_LOGGING_CATEGORY(lcRecordImages, "tivora.storage.images")

}  // namespace

void RecordImageProvider::install(QQmlEngine& engine, const std::shared_ptr<PlatformIOProvider>& io) {
    for (const auto provider : {RecordImageCache::IOCodeObject, RecordImageCache::TempCodeObject,
                                RecordImageCache::IOBarcodeProduct, RecordImageCache::TempBarcodeProduct})
        if (!engine.imageProvider(RecordImageCache::providerName(provider)))
            engine.addImageProvider(RecordImageCache::providerName(provider), new RecordImageProvider(provider, io));
}

QQuickImageResponse* RecordImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize) {
    // The source is "<identifier>/<revision>"; the revision only makes the source new. An image that
    // cannot be shown comes back empty, not as an error, which QML would print again for every
    // image item that asks: the place shows its place-holder, and the cause is logged once for the
    // source.
    return PictureResponse::start([provider = provider_, io = io_, source = id, shown = requestedSize] {
        const Uuid identifier(source.section(QLatin1Char('/'), 0, 0));
        try {
            return RecordImageProvider::load(provider, *io, identifier, shown);
        } catch (const DecodeReservation::CalledOff&) {
            // No longer wanted: no failure of the picture's.
            throw;
        } catch (...) {
            if (PictureFailures::first(RecordImageCache::providerName(provider) + QLatin1Char('/') + source))
                qCWarning(lcRecordImages).noquote() << "Tag: " + identifier.value() << describeError(std::current_exception());
        }
        return QImage();
    });
}

QString RecordImageProvider::getPath(RecordImageCache::Provider provider, PlatformIOProvider& io, const Uuid& id) {
    QString path;
    switch (provider) {
    case RecordImageCache::IOCodeObject: path = IOImageCodeObjectRepository::getPath(io, id); break;
    case RecordImageCache::TempCodeObject: path = TempImageCodeObjectRepository::getPath(io, id); break;
    case RecordImageCache::IOBarcodeProduct:
        path = IOImageBarcodeProductRepository::getPath(io, id);
        if (!PrivateFiles::exists(path))
            path = IOImageCodeObjectRepository::getPath(io, id);
        break;
    case RecordImageCache::TempBarcodeProduct: path = TempImageBarcodeProductRepository::getPath(io, id); break;
    }
    if (!PrivateFiles::exists(path))
        throw FileAccessException(QStringLiteral("CodeObject with id %1 is not generated").arg(id.value()));
    return path;
}

QImage RecordImageProvider::load(RecordImageCache::Provider provider, PlatformIOProvider& io, const Uuid& id,
                                 QSize shown) {
    const QString path = getPath(provider, io, id);
    QByteArray bytes = PrivateFiles::read(path);
    // Not evicted: that would give the image a new source, which the places that show it would
    // ask for again without end. A write of the file evicts it.
    if (bytes.isEmpty())
        throw FileAccessException(QStringLiteral("File: '%1' is empty and cannot be loaded as an image.").arg(path));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    const QImage image = ShownPicture::decode(buffer, shown, ShownPicture::Fit::inside, &error);
    if (image.isNull())
        throw FileAccessException(QStringLiteral("File: '%1' cannot be shown: %2").arg(path, error));
    return image;
}

#include "infrastructure/storage/record_image_provider.h"

#include "core/async/thread_hand_over.h"
#include "core/errors/error_description.h"
#include "infrastructure/storage/file_access_exception.h"
#include "infrastructure/storage/io_image_barcode_product_repository.h"
#include "infrastructure/storage/io_image_code_object_repository.h"
#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/temp_image_barcode_product_repository.h"
#include "infrastructure/storage/temp_image_code_object_repository.h"
#include "core/logging/picture_failures.h"
#include "pictures/picture_threads.h"
#include "pictures/shown_picture.h"

#include <QBuffer>
#include <QImage>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QRunnable>
#include <QThreadPool>

namespace {

Q_LOGGING_CATEGORY(lcRecordImages, "tivora.storage.images")

// Loads one image on the picture threads and hands it to QML. An image that cannot be shown comes
// back empty, not as an error, which QML would print again for every image item that asks: the
// place shows its place-holder, and the cause is logged once for the source.
class RecordImageResponse : public QQuickImageResponse, public QRunnable {
public:
    RecordImageResponse(RecordImageCache::Provider provider, std::shared_ptr<PlatformIOProvider> io, QString source,
                        QSize shown)
        : provider_(provider), io_(std::move(io)), source_(std::move(source)),
          id_(source_.section(QLatin1Char('/'), 0, 0)), shown_(shown) {
        setAutoDelete(false);
        // Started on a picture thread next; then read and freed on the pixmap reader's thread.
        ThreadHandOver::give(this);
    }

    ~RecordImageResponse() override { ThreadHandOver::take(this); }

    void run() override {
        ThreadHandOver::take(this);
        // Called off as the app quits: it ends with the place-holder's empty image.
        if (PictureThreads::finishing()) {
            ThreadHandOver::give(this);
            Q_EMIT finished();
            return;
        }
        try {
            image_ = RecordImageProvider::load(provider_, *io_, id_, shown_);
        } catch (...) {
            if (PictureFailures::first(RecordImageCache::providerName(provider_) + QLatin1Char('/') + source_))
                qCWarning(lcRecordImages).noquote() << "Tag: " + id_.value() << describeError(std::current_exception());
        }
        ThreadHandOver::give(this);
        Q_EMIT finished();
    }

    QQuickTextureFactory* textureFactory() const override {
        ThreadHandOver::take(this);
        return QQuickTextureFactory::textureFactoryForImage(image_);
    }

private:
    RecordImageCache::Provider provider_;
    std::shared_ptr<PlatformIOProvider> io_;
    QString source_;
    Uuid id_;
    QSize shown_;
    QImage image_;
};

}  // namespace

void RecordImageProvider::install(QQmlEngine& engine, const std::shared_ptr<PlatformIOProvider>& io) {
    for (const auto provider : {RecordImageCache::IOCodeObject, RecordImageCache::TempCodeObject,
                                RecordImageCache::IOBarcodeProduct, RecordImageCache::TempBarcodeProduct})
        if (!engine.imageProvider(RecordImageCache::providerName(provider)))
            engine.addImageProvider(RecordImageCache::providerName(provider), new RecordImageProvider(provider, io));
}

QQuickImageResponse* RecordImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize) {
    // The source is "<identifier>/<revision>"; the revision only makes the source new.
    auto* response = new RecordImageResponse(provider_, io_, id, requestedSize);
    PictureThreads::pool().start(response);
    return response;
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
    if (bytes.isEmpty()) {
        RecordImageCache::instance().evict(provider, id);
        throw FileAccessException(QStringLiteral("File: '%1' is empty and cannot be loaded as an image.").arg(path));
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    const QImage image = ShownPicture::decode(buffer, shown, ShownPicture::Fit::inside, &error);
    if (image.isNull())
        throw FileAccessException(QStringLiteral("File: '%1' cannot be shown: %2").arg(path, error));
    return image;
}

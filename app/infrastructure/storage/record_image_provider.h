#pragma once

#include "domain/codes/uuid.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/record_image_cache.h"

#include <QQuickAsyncImageProvider>

#include <memory>

class QQmlEngine;

// Shows the image files of records to QML, one provider per kind of file, loading each file off
// the UI thread and decoding it by its content, no larger than the size asked for (ShownPicture).
// Sources come from RecordImageCache::source. A file that cannot be shown gives an empty image,
// its cause logged once ("Tag: " and the identifier).
class RecordImageProvider : public QQuickAsyncImageProvider {
public:
    RecordImageProvider(RecordImageCache::Provider provider, std::shared_ptr<PlatformIOProvider> io)
        : provider_(provider), io_(std::move(io)) {}

    // Adds the four providers to the engine under their names, where they are missing.
    static void install(QQmlEngine& engine, const std::shared_ptr<PlatformIOProvider>& io);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    // The file that the provider shows for the identifier: its own kind of file, or, for stored
    // product pictures, the record's code image when the barcode has no picture. Throws when
    // neither exists.
    static QString getPath(RecordImageCache::Provider provider, PlatformIOProvider& io, const Uuid& id);
    // The image decoded to fit inside `shown` (ShownPicture's bound when it is empty); throws when
    // the file is missing, empty, no image or a picture of too many pixels. A file that fails keeps
    // its source, so that it is not asked for again until it is written anew.
    static QImage load(RecordImageCache::Provider provider, PlatformIOProvider& io, const Uuid& id, QSize shown = {});

private:
    RecordImageCache::Provider provider_;
    std::shared_ptr<PlatformIOProvider> io_;
};

#pragma once

#include "domain/codes/uuid.h"
#include "domain/creation/create_code_object_image_service.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/record_image_cache.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <memory>

class CodeObject;

// Writes and removes the rendered image files of code records in one folder; each change drops the
// record's cached image from its provider.
class ImageCodeObjectRepository {
public:
    virtual ~ImageCodeObjectRepository() = default;

    // Writes the record's image file.
    virtual QCoro::Task<> saveIO(std::shared_ptr<const CodeObject> code) = 0;
    bool hasImage(const Uuid& id) const;
    void deleteImage(const Uuid& id);
    // The images of many records, removed off the window's thread.
    QCoro::Task<> deleteImages(QList<Uuid> ids);

    // Renders the record into the file at the path, replacing its content; when rendering fails no
    // file is left at the path.
    QCoro::Task<> saveAndGenerateImage(std::shared_ptr<const CodeObject> code, QString path);
    // Removes the file at the path when it exists.
    void removeAndEvictCache(const Uuid& id, const QString& path);

protected:
    ImageCodeObjectRepository(std::shared_ptr<PlatformIOProvider> io,
                              std::shared_ptr<CreateCodeObjectImageService> renderer,
                              RecordImageCache::Provider provider)
        : io_(std::move(io)), renderer_(std::move(renderer)), provider_(provider) {}

    // The image file of the identifier in this repository's folder.
    virtual QString imagePath(const Uuid& id) const = 0;
    void evict(const Uuid& id) const;

    std::shared_ptr<PlatformIOProvider> io_;

private:
    std::shared_ptr<CreateCodeObjectImageService> renderer_;
    RecordImageCache::Provider provider_;
};

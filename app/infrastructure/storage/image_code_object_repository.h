#pragma once

#include "domain/codes/code_object.h"
#include "domain/creation/create_code_object_image_service.h"
#include "infrastructure/storage/record_image_cache.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

// Writes and removes the rendered image files of code records; each change drops the record's
// cached image from its provider.
class ImageCodeObjectRepository {
public:
    virtual ~ImageCodeObjectRepository() = default;

    // Renders the record into the file at the path, replacing its content; when rendering fails the
    // file gets 12 placeholder bytes that no image reader accepts.
    QCoro::Task<> saveAndGenerateImage(std::shared_ptr<const CodeObject> code, QString path);
    // Removes the file at the path when it exists.
    void removeAndEvictCache(const Uuid& id, const QString& path);

protected:
    ImageCodeObjectRepository(std::shared_ptr<CreateCodeObjectImageService> renderer, RecordImageCache::Provider provider)
        : renderer_(std::move(renderer)), provider_(provider) {}

    void evict(const Uuid& id) const;

private:
    std::shared_ptr<CreateCodeObjectImageService> renderer_;
    RecordImageCache::Provider provider_;
};

#pragma once

#include "infrastructure/storage/image_code_object_repository.h"

#include <memory>

// The code images of stored records, in the persistent folder.
class IOImageCodeObjectRepository : public ImageCodeObjectRepository {
public:
    IOImageCodeObjectRepository(std::shared_ptr<PlatformIOProvider> io,
                                std::shared_ptr<CreateCodeObjectImageService> renderer)
        : ImageCodeObjectRepository(std::move(io), std::move(renderer), RecordImageCache::IOCodeObject) {}

    static QString getPath(PlatformIOProvider& io, const Uuid& id);
    static bool isGenerated(PlatformIOProvider& io, const Uuid& id);

    // Takes over the record's temporary image when there is one (the record was kept in memory
    // earlier), else renders the image.
    QCoro::Task<> saveIO(std::shared_ptr<const CodeObject> code) override;

protected:
    QString imagePath(const Uuid& id) const override { return getPath(*io_, id); }
};

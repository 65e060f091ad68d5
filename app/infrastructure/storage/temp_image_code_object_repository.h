#pragma once

#include "infrastructure/storage/image_code_object_repository.h"

#include <memory>

// The code images of records kept in memory only, in the temporary folder.
class TempImageCodeObjectRepository : public ImageCodeObjectRepository {
public:
    TempImageCodeObjectRepository(std::shared_ptr<PlatformIOProvider> io,
                                  std::shared_ptr<CreateCodeObjectImageService> renderer)
        : ImageCodeObjectRepository(std::move(io), std::move(renderer), RecordImageCache::TempCodeObject) {}

    static QString getPath(PlatformIOProvider& io, const Uuid& id);
    static bool isGenerated(PlatformIOProvider& io, const Uuid& id);

    // Renders the record's image.
    QCoro::Task<> saveIO(std::shared_ptr<const CodeObject> code) override;

protected:
    QString imagePath(const Uuid& id) const override { return getPath(*io_, id); }
};

#pragma once

#include "domain/codes/uuid.h"
#include "infrastructure/storage/platform_io_provider.h"

#include <QString>

#include <memory>

// The product pictures of stored barcodes, in the persistent folder. The product lookup leaves a
// found picture in the temporary folder; saving the product takes it over from there.
class IOImageBarcodeProductRepository {
public:
    explicit IOImageBarcodeProductRepository(std::shared_ptr<PlatformIOProvider> io) : io_(std::move(io)) {}

    static QString getPath(PlatformIOProvider& io, const Uuid& id);
    static bool isGenerated(PlatformIOProvider& io, const Uuid& id);
    // Renames the pictures named by oldId to newId, first in the persistent folder, then in the
    // temporary one; a folder without such a picture is left alone.
    static void changeBarcodeProductId(PlatformIOProvider& io, const Uuid& newId, const Uuid& oldId);

    // Copies the temporary picture of the identifier into the persistent folder when there is one.
    void saveIO(const Uuid& id);
    void deleteImage(const Uuid& id);

private:
    std::shared_ptr<PlatformIOProvider> io_;
};

#pragma once

#include "domain/codes/uuid.h"
#include "infrastructure/storage/platform_io_provider.h"

#include <QString>

#include <memory>

// The product pictures of barcodes kept in memory only: they stay where the product lookup wrote
// them, in the temporary folder.
class TempImageBarcodeProductRepository {
public:
    explicit TempImageBarcodeProductRepository(std::shared_ptr<PlatformIOProvider> io) : io_(std::move(io)) {}

    static QString getPath(PlatformIOProvider& io, const Uuid& id);
    static bool isGenerated(PlatformIOProvider& io, const Uuid& id);

    // Keeps the picture of the identifier, when there is one, where it is, and shows it afresh.
    void saveIO(const Uuid& id);
    void deleteImage(const Uuid& id);

private:
    std::shared_ptr<PlatformIOProvider> io_;
};

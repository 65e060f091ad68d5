/*
 * Finds, checks and removes the product pictures that barcode lookups leave in the cached folder,
 * one file per record identifier; after each change the TempBarcodeProduct entry of the shared
 * image cache is evicted so the picture is read from disk afresh.
 */
#include "infrastructure/storage/temp_image_barcode_product_repository.h"

#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/record_image_cache.h"
#include "infrastructure/storage/record_image_paths.h"

QString TempImageBarcodeProductRepository::getPath(PlatformIOProvider& io, const Uuid& id) {
    return RecordImagePaths::productImage(io.cachedPath(), id);
}

bool TempImageBarcodeProductRepository::isGenerated(PlatformIOProvider& io, const Uuid& id) {
    return PrivateFiles::exists(getPath(io, id));
}

void TempImageBarcodeProductRepository::saveIO(const Uuid& id) {
    // With no picture on disk there is nothing cached to evict.
    if (isGenerated(*io_, id))
        RecordImageCache::instance().evict(RecordImageCache::TempBarcodeProduct, id);
}

void TempImageBarcodeProductRepository::deleteImage(const Uuid& id) {
    PrivateFiles::remove(getPath(*io_, id));
    RecordImageCache::instance().evict(RecordImageCache::TempBarcodeProduct, id);
}

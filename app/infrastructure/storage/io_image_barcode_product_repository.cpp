/*
 * Keeps the product pictures of stored barcodes in the persistent folder, named through
 * RecordImagePaths by product identifier. Saving copies a picture over from the temporary folder.
 * Deleting removes the persistent file. Changing an identifier renames files in both folders. Each
 * change evicts that provider's cached image so that the next display reads the file again.
 */
#include "infrastructure/storage/io_image_barcode_product_repository.h"

#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/record_image_cache.h"
#include "infrastructure/storage/record_image_paths.h"
#include "infrastructure/storage/temp_image_barcode_product_repository.h"

namespace {

// Moves oldId's picture in one folder to newId's name and evicts newId for that folder's provider;
// when there is no source file, nothing is moved or evicted.
void rename(const QString& directory, const Uuid& newId, const Uuid& oldId, RecordImageCache::Provider provider) {
    const QString from = RecordImagePaths::productImage(directory, oldId);
    if (!PrivateFiles::exists(from))
        return;
    PrivateFiles::move(from, RecordImagePaths::productImage(directory, newId));
    RecordImageCache::instance().evict(provider, newId);
}

}  // namespace

QString IOImageBarcodeProductRepository::getPath(PlatformIOProvider& io, const Uuid& id) {
    return RecordImagePaths::productImage(io.path(), id);
}

bool IOImageBarcodeProductRepository::isGenerated(PlatformIOProvider& io, const Uuid& id) {
    return PrivateFiles::exists(getPath(io, id));
}

void IOImageBarcodeProductRepository::changeBarcodeProductId(PlatformIOProvider& io, const Uuid& newId,
                                                             const Uuid& oldId) {
    // If the persistent move throws, the temporary rename is never reached and that picture keeps
    // its old name.
    rename(io.path(), newId, oldId, RecordImageCache::IOBarcodeProduct);
    rename(io.cachedPath(), newId, oldId, RecordImageCache::TempBarcodeProduct);
}

void IOImageBarcodeProductRepository::saveIO(const Uuid& id) {
    // With no temporary picture there is nothing to take over: nothing is copied and the cache is
    // left as it is.
    if (!TempImageBarcodeProductRepository::isGenerated(*io_, id))
        return;
    PrivateFiles::copy(TempImageBarcodeProductRepository::getPath(*io_, id), getPath(*io_, id));
    RecordImageCache::instance().evict(RecordImageCache::IOBarcodeProduct, id);
}

void IOImageBarcodeProductRepository::deleteImage(const Uuid& id) {
    // remove does nothing for a missing file, but the cache entry is evicted either way.
    PrivateFiles::remove(getPath(*io_, id));
    RecordImageCache::instance().evict(RecordImageCache::IOBarcodeProduct, id);
}

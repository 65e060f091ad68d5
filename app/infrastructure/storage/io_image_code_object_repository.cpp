/*
 * Places the code images of stored records in the persistent folder. When the temporary folder
 * already holds an image for the record, that image is reused; otherwise the base class renders a
 * new one.
 */
#include "infrastructure/storage/io_image_code_object_repository.h"

#include "domain/codes/code_object.h"
#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/record_image_paths.h"
#include "infrastructure/storage/temp_image_code_object_repository.h"

QString IOImageCodeObjectRepository::getPath(PlatformIOProvider& io, const Uuid& id) {
    return RecordImagePaths::codeImage(io.path(), id);
}

bool IOImageCodeObjectRepository::isGenerated(PlatformIOProvider& io, const Uuid& id) {
    return PrivateFiles::exists(getPath(io, id));
}

QCoro::Task<> IOImageCodeObjectRepository::saveIO(std::shared_ptr<const CodeObject> code) {
    const QString path = getPath(*io_, code->id());
    // Copying skips rendering, so the eviction is made here; on the render path,
    // saveAndGenerateImage handles the file and its cache entry.
    if (TempImageCodeObjectRepository::isGenerated(*io_, code->id())) {
        PrivateFiles::copy(TempImageCodeObjectRepository::getPath(*io_, code->id()), path);
        evict(code->id());
        co_return;
    }
    co_await saveAndGenerateImage(code, path);
}

/*
 * Places the rendered code images of unsaved records in the cached folder, one file per
 * identifier; the base ImageCodeObjectRepository renders and writes them through
 * saveAndGenerateImage, given the path built here.
 */
#include "infrastructure/storage/temp_image_code_object_repository.h"

#include "domain/codes/code_object.h"
#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/record_image_paths.h"

QString TempImageCodeObjectRepository::getPath(PlatformIOProvider& io, const Uuid& id) {
    return RecordImagePaths::codeImage(io.cachedPath(), id);
}

bool TempImageCodeObjectRepository::isGenerated(PlatformIOProvider& io, const Uuid& id) {
    return PrivateFiles::exists(getPath(io, id));
}

QCoro::Task<> TempImageCodeObjectRepository::saveIO(std::shared_ptr<const CodeObject> code) {
    co_await saveAndGenerateImage(code, getPath(*io_, code->id()));
}

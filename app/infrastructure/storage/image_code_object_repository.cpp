#include "infrastructure/storage/image_code_object_repository.h"

#include "domain/codes/code_object.h"
#include "infrastructure/storage/private_files.h"

namespace {

QByteArray placeholderBytes() {
    return QByteArray("\x08\x09\x08\x09\x08\x09\x08\x09\x08\x09\x08\x09", 12);
}

}  // namespace

QCoro::Task<> ImageCodeObjectRepository::saveAndGenerateImage(std::shared_ptr<const CodeObject> code, QString path) {
    QByteArray bytes;
    try {
        bytes = co_await renderer_->execute(code);
    } catch (...) {
        bytes = placeholderBytes();
    }
    PrivateFiles::write(path, bytes);
    evict(code->id());
}

void ImageCodeObjectRepository::deleteImage(const Uuid& id) {
    removeAndEvictCache(id, imagePath(id));
}

void ImageCodeObjectRepository::removeAndEvictCache(const Uuid& id, const QString& path) {
    PrivateFiles::remove(path);
    evict(id);
}

void ImageCodeObjectRepository::evict(const Uuid& id) const {
    RecordImageCache::instance().evict(provider_, id);
}

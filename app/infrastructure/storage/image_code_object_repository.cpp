#include "infrastructure/storage/image_code_object_repository.h"

#include "core/async/run_in_background.h"
#include "core/errors/error_description.h"
#include "domain/codes/code_object.h"
#include "infrastructure/storage/private_files.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcCodeImages, "tivora.storage.codeimages")

}  // namespace

QCoro::Task<> ImageCodeObjectRepository::saveAndGenerateImage(std::shared_ptr<const CodeObject> code, QString path) {
    QByteArray bytes;
    try {
        bytes = co_await renderer_->execute(code);
    } catch (...) {
        // A code that cannot be drawn has no picture file: the screens show its type's place-holder
        // instead, and an older picture of the record does not stay as if it were this one.
        qCInfo(lcCodeImages).noquote() << "the code of" << code->id().value()
                                       << "cannot be drawn:" << describeError(std::current_exception());
        removeAndEvictCache(code->id(), path);
        co_return;
    }
    PrivateFiles::write(path, bytes);
    evict(code->id());
}

bool ImageCodeObjectRepository::hasImage(const Uuid& id) const {
    return PrivateFiles::exists(imagePath(id));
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

QCoro::Task<> ImageCodeObjectRepository::deleteImages(QList<Uuid> ids) {
    auto unlinking = runInBackground([this, ids = std::move(ids)] {
        for (const Uuid& id : ids)
            deleteImage(id);
        return ids.size();
    });
    co_await std::move(unlinking);
}

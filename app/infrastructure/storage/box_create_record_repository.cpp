/*
 * Keeps created codes as records in the create-record box, each with a rendered picture. records_
 * handles the box and images_ handles the pictures. leftovers_ is given a way to delete pictures
 * by id, is told each saved id, and receives the ids of each bulk removal.
 */
#include "infrastructure/storage/box_create_record_repository.h"

#include "domain/codes/code_object.h"

BoxCreateRecordRepository::BoxCreateRecordRepository(std::shared_ptr<BoxProvider> provider,
                                                     std::shared_ptr<CodeObjectFromBoxFactory> factory,
                                                     std::shared_ptr<PlatformIOProvider> io,
                                                     std::shared_ptr<CreateCodeObjectImageService> renderer)
    : records_(std::move(provider), BoxProvider::createRecordBox, std::move(factory)),
      images_(std::move(io), std::move(renderer)),
      leftovers_([this](QList<Uuid> ids) { return images_.deleteImages(std::move(ids)); }) {}

QCoro::Task<> BoxCreateRecordRepository::save(std::shared_ptr<const CodeObject> code) {
    // The id goes to leftovers_ before either write begins, so it is known even if the picture or
    // the record fails to save.
    leftovers_.keep(code->id());
    // The picture first: a record is never kept without one when a write fails (a full disk).
    co_await images_.saveIO(code);
    co_await records_.put(code, std::nullopt);
}

QCoro::Task<std::shared_ptr<const CodeObject>> BoxCreateRecordRepository::read(Uuid id) {
    auto code = co_await records_.read(id);
    if (!code)
        throw CodeObjectNotFoundException();
    co_return code;
}

QCoro::Task<QList<std::shared_ptr<const CodeObject>>> BoxCreateRecordRepository::readByIds(QList<Uuid> ids) {
    auto records = co_await records_.readEach(std::move(ids));
    for (const auto& code : records) {
        // A single missing id fails the whole read instead of returning a shorter list.
        if (!code)
            throw CodeObjectNotFoundException();
    }
    co_return records;
}

QCoro::Task<QList<std::shared_ptr<const CodeObject>>> BoxCreateRecordRepository::readAll() {
    co_return co_await records_.readAll();
}

QCoro::Task<> BoxCreateRecordRepository::deleteById(Uuid id) {
    const bool removed = co_await records_.remove(id);
    // The picture is deleted only when records_ reports that a record was actually removed.
    if (removed)
        images_.deleteImage(id);
}

QCoro::Task<> BoxCreateRecordRepository::deleteByIds(QList<Uuid> ids) {
    QList<Uuid> removed = co_await records_.removeAll(std::move(ids));
    // Only the ids that removeAll returns as removed are passed on to have their pictures dropped.
    auto dropping = leftovers_.dropAfter(std::move(removed));
    co_await std::move(dropping);
}

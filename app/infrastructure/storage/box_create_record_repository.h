#pragma once

#include "domain/creation/create_code_object_image_service.h"
#include "domain/storage/create_record_repository.h"
#include "infrastructure/storage/code_object_box.h"
#include "infrastructure/storage/io_image_code_object_repository.h"
#include "infrastructure/storage/removed_record_leftovers.h"

#include <memory>

// Created codes in the box "CreateRecord", with an image per record in the persistent folder. A
// stored record that cannot be read is left out of readAll and reported to the error log; it can
// still be deleted.
class BoxCreateRecordRepository : public CreateRecordRepository {
public:
    BoxCreateRecordRepository(std::shared_ptr<BoxProvider> provider, std::shared_ptr<CodeObjectFromBoxFactory> factory,
                              std::shared_ptr<PlatformIOProvider> io,
                              std::shared_ptr<CreateCodeObjectImageService> renderer);

    QCoro::Task<> save(std::shared_ptr<const CodeObject> code) override;
    QCoro::Task<std::shared_ptr<const CodeObject>> read(Uuid id) override;
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readAll() override;
    // Off the UI thread.
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readByIds(QList<Uuid> ids) override;
    QCoro::Task<> deleteById(Uuid id) override;
    // The records in one transaction, then their pictures, off the UI thread. Once the records are
    // gone the delete has succeeded: a picture that cannot be removed then goes at a later delete.
    QCoro::Task<> deleteByIds(QList<Uuid> ids) override;

private:
    CodeObjectBox records_;
    IOImageCodeObjectRepository images_;
    RemovedRecordLeftovers leftovers_;
};

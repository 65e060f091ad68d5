#pragma once

#include "domain/creation/create_code_object_image_service.h"
#include "domain/storage/i_barcode_product_repository.h"
#include "domain/storage/scan_record_repository.h"
#include "infrastructure/storage/temp_image_code_object_repository.h"

#include <QList>

#include <memory>

// Scanned codes kept for the life of the process only, while saving to the history is off: records
// in a list, their products in a memory product repository, their images in the temporary folder.
// A record is listed before its image is written: an image that cannot be written (a full disk)
// leaves the record listed, and the failure is thrown.
class InMemoryScanRecordRepository : public ScanRecordRepository {
public:
    InMemoryScanRecordRepository(std::shared_ptr<PlatformIOProvider> io,
                                 std::shared_ptr<CreateCodeObjectImageService> renderer,
                                 std::shared_ptr<IBarcodeProductRepository> products);

    QCoro::Task<> save(std::shared_ptr<const CodeObject> code, bool updateDate = false) override;
    QCoro::Task<std::shared_ptr<const CodeObject>> read(Uuid id) override;
    // The records as they were saved, with the products they were saved with.
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readAll() override;
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readWithMessage(QString message) override;
    QCoro::Task<> deleteById(Uuid id) override;
    QCoro::Task<> deleteAll() override;

private:
    std::shared_ptr<const CodeObject> find(const Uuid& id) const;
    void removeListed(const Uuid& id);

    TempImageCodeObjectRepository images_;
    std::shared_ptr<IBarcodeProductRepository> products_;
    QList<std::shared_ptr<const CodeObject>> records_;
};

#pragma once

#include "domain/creation/create_code_object_image_service.h"
#include "domain/storage/i_barcode_product_repository.h"
#include "domain/storage/scan_record_repository.h"
#include "infrastructure/storage/code_object_box.h"
#include "infrastructure/storage/io_image_code_object_repository.h"
#include "infrastructure/storage/removed_record_leftovers.h"

#include <memory>

// The history of scans: records in the box "ScanRecord", the products of scanned barcodes in the
// product repository under the same identifier, and an image per record in the persistent folder.
// A stored record that cannot be read is left out of readAll and reported to the error log the
// first time; it can still be deleted. A barcode whose product cannot be read is listed without it.
class BoxScanRecordRepository : public ScanRecordRepository {
public:
    BoxScanRecordRepository(std::shared_ptr<BoxProvider> provider, std::shared_ptr<CodeObjectFromBoxFactory> factory,
                            std::shared_ptr<IBarcodeProductRepository> products, std::shared_ptr<PlatformIOProvider> io,
                            std::shared_ptr<CreateCodeObjectImageService> renderer);

    QCoro::Task<> save(std::shared_ptr<const CodeObject> code, bool updateDate = false) override;
    QCoro::Task<std::shared_ptr<const CodeObject>> read(Uuid id) override;
    // The records and their products read and joined off the UI thread.
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readAll() override;
    // The records off the UI thread, then the products of the barcodes among them.
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readByIds(QList<Uuid> ids) override;
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readWithMessage(QString message) override;
    QCoro::Task<> deleteById(Uuid id) override;
    // The records in one transaction; the pictures and products after them, all off the UI thread.
    // Once the records are gone the delete has succeeded: a picture or product that cannot be
    // dropped then is dropped at a later delete.
    QCoro::Task<> deleteByIds(QList<Uuid> ids) override;
    QCoro::Task<> deleteAll() override;

private:
    QCoro::Task<> dropLeftovers(QList<Uuid> ids);

    CodeObjectBox records_;
    std::shared_ptr<IBarcodeProductRepository> products_;
    IOImageCodeObjectRepository images_;
    RemovedRecordLeftovers leftovers_;
};

#pragma once

#include "domain/storage/i_barcode_product_repository.h"
#include "infrastructure/storage/box_provider.h"
#include "infrastructure/storage/io_image_barcode_product_repository.h"
#include "infrastructure/storage/product_from_box_factory.h"
#include "infrastructure/storage/unreadable_record_reports.h"

#include <memory>

// Products of scanned barcodes in the box "QrBarcodeProduct", with their pictures in the
// persistent folder.
class BoxBarcodeProductRepository : public IBarcodeProductRepository {
public:
    BoxBarcodeProductRepository(std::shared_ptr<BoxProvider> provider, std::shared_ptr<ProductFromBoxFactory> factory,
                                std::shared_ptr<PlatformIOProvider> io);

    QCoro::Task<bool> exists(Uuid id) override;
    QCoro::Task<std::shared_ptr<const Product>> read(Uuid id) override;
    // Read and joined off the UI thread; a product that cannot be read goes to the error log the
    // first time.
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> withStoredProducts(
        QList<std::shared_ptr<const CodeObject>> records) override;
    // Puts the product into the box, then copies its picture from the temporary folder when the
    // lookup left one there.
    QCoro::Task<> save(std::shared_ptr<const Product> product) override;
    QCoro::Task<> deleteById(Uuid id) override;
    // The products in one transaction, then their pictures, off the UI thread.
    QCoro::Task<> deleteByIds(QList<Uuid> ids) override;

private:
    QCoro::Task<std::shared_ptr<Box>> box();

    std::shared_ptr<BoxProvider> provider_;
    std::shared_ptr<ProductFromBoxFactory> factory_;
    IOImageBarcodeProductRepository images_;
    std::shared_ptr<Box> box_;
    UnreadableRecordReports unreadable_;
};

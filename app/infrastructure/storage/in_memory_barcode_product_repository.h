#pragma once

#include "domain/storage/i_barcode_product_repository.h"
#include "infrastructure/storage/temp_image_barcode_product_repository.h"

#include <QList>

#include <memory>

// Products of barcodes kept for the life of the process only, with their pictures left in the
// temporary folder.
class InMemoryBarcodeProductRepository : public IBarcodeProductRepository {
public:
    explicit InMemoryBarcodeProductRepository(std::shared_ptr<PlatformIOProvider> io) : images_(std::move(io)) {}

    QCoro::Task<bool> exists(Uuid id) override;
    QCoro::Task<std::shared_ptr<const Product>> read(Uuid id) override;
    // A picture that cannot be taken over raises BarcodeProductImageReadingError.
    QCoro::Task<> save(std::shared_ptr<const Product> product) override;
    QCoro::Task<> deleteById(Uuid id) override;

private:
    void removeListed(const Uuid& id);

    TempImageBarcodeProductRepository images_;
    QList<std::shared_ptr<const Product>> products_;
};

#pragma once

#include "core/errors/app_exception.h"
#include "domain/codes/uuid.h"
#include "domain/products/product.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <memory>

class CodeObject;

// Keeps the product data of scanned barcodes, under the identifier of the barcode record, with
// the product's picture.
class IBarcodeProductRepository {
public:
    // No product is stored under the identifier.
    class ProductNotFoundException : public AppException {
    public:
        ProductNotFoundException() : AppException(QStringLiteral("No product is stored under this identifier")) {}
    };

    virtual ~IBarcodeProductRepository() = default;

    virtual QCoro::Task<bool> exists(Uuid id) = 0;
    // ProductNotFoundException when absent.
    virtual QCoro::Task<std::shared_ptr<const Product>> read(Uuid id) = 0;
    // The records in their order, each barcode among them with the product stored under its
    // identifier when there is one. A product that cannot be read leaves its barcode without it and
    // goes to the error log.
    virtual QCoro::Task<QList<std::shared_ptr<const CodeObject>>> withStoredProducts(
        QList<std::shared_ptr<const CodeObject>> records);
    // Stores the product under its identifier, replacing an earlier one, and takes over its picture.
    virtual QCoro::Task<> save(std::shared_ptr<const Product> product) = 0;
    // Removes the product and its picture; nothing when absent.
    virtual QCoro::Task<> deleteById(Uuid id) = 0;
    // Removes the products under the identifiers with their pictures; absent ones are passed over.
    virtual QCoro::Task<> deleteByIds(QList<Uuid> ids) {
        for (const Uuid& id : ids)
            co_await deleteById(id);
    }
};

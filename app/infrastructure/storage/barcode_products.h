#pragma once

#include "domain/products/product.h"
#include "domain/storage/i_barcode_product_repository.h"

#include <QCoro/QCoroTask>

#include <memory>

class CodeObject;

// The product data that a scanned barcode carries apart from its stored record.
namespace BarcodeProducts {

// The product of a barcode record; null for other records and for barcodes without one.
std::shared_ptr<const Product> productOf(const CodeObject& code);
// A barcode record with the product stored for its identifier, when there is one; any other
// record as it is.
QCoro::Task<std::shared_ptr<const CodeObject>> withStoredProduct(std::shared_ptr<const CodeObject> code,
                                                                 std::shared_ptr<IBarcodeProductRepository> products);
// Whether the record is a barcode, which may have product data stored under its identifier.
bool mayHaveProduct(const CodeObject& code);

}  // namespace BarcodeProducts

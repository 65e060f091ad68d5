#pragma once

#include "domain/codes/code_object_data_source.h"

#include <memory>

class Barcode;
class ViewBarcodeProduct;

// Builds the view record of a barcode's product by the product's kind. Stateless.
class ViewProductFactory {
public:
    // Throws std::invalid_argument "Barcode has no product" for a barcode without product.
    std::shared_ptr<const ViewBarcodeProduct> execute(const std::shared_ptr<const Barcode>& barcode,
                                                      CodeObjectDataSource dataSource) const;
};

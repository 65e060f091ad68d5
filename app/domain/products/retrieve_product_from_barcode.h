#pragma once

#include <QCoro/QCoroTask>

#include <memory>

class Barcode;

// Looks up the product of a retail barcode. Catches nothing: callers keep the barcode unchanged
// when it fails.
class RetrieveProductFromBarcode {
public:
    virtual ~RetrieveProductFromBarcode() = default;

    // A copy of the barcode with the product found (or only the marketplace link) and
    // isProductRetrieved set.
    virtual QCoro::Task<std::shared_ptr<const Barcode>> execute(std::shared_ptr<const Barcode> barcode) = 0;
};

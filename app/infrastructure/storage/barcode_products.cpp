#include "infrastructure/storage/barcode_products.h"

#include "domain/codes/barcode.h"

namespace BarcodeProducts {

std::shared_ptr<const Product> productOf(const CodeObject& code) {
    const auto* barcode = dynamic_cast<const Barcode*>(&code);
    return barcode ? barcode->product() : nullptr;
}

QCoro::Task<std::shared_ptr<const CodeObject>> withStoredProduct(std::shared_ptr<const CodeObject> code,
                                                                 std::shared_ptr<IBarcodeProductRepository> products) {
    // Awaited apart from the condition: GCC 12 leaks the frame of a coroutine that awaits inside one.
    const auto* barcode = dynamic_cast<const Barcode*>(code.get());
    if (!barcode)
        co_return code;
    // One lookup: a barcode without a stored product is answered by the not-found failure.
    std::shared_ptr<const Product> product;
    try {
        product = co_await products->read(code->id());
    } catch (const IBarcodeProductRepository::ProductNotFoundException&) {
        co_return code;
    }
    const BarcodeChanges changes{.product = std::move(product)};
    co_return barcode->copyWith(changes);
}

bool mayHaveProduct(const CodeObject& code) {
    return dynamic_cast<const Barcode*>(&code) != nullptr;
}

}  // namespace BarcodeProducts

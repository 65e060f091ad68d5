/*
 * Attaches stored products to the barcode records in a list, replacing each barcode that has one
 * with a copy carrying it. Other records pass through unchanged.
 */
#include "domain/storage/i_barcode_product_repository.h"

#include "core/async/start_detached.h"
#include "domain/codes/barcode.h"

QCoro::Task<QList<std::shared_ptr<const CodeObject>>> IBarcodeProductRepository::withStoredProducts(
    QList<std::shared_ptr<const CodeObject>> records) {
    for (auto& code : records) {
        const auto* barcode = dynamic_cast<const Barcode*>(code.get());
        if (!barcode)
            continue;
        std::shared_ptr<const Product> product;
        try {
            product = co_await read(code->id());
        } catch (const ProductNotFoundException&) {
            continue;
        } catch (...) {
            reportUnhandledFailure(std::current_exception());
            // The failure is reported but does not stop the loop, so one unreadable product still
            // lets the rest be attached.
            continue;
        }
        code = barcode->copyWith(BarcodeChanges{.product = std::move(product)});
    }
    co_return records;
}

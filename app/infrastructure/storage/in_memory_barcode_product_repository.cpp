/*
 * Keeps products in a list that lasts as long as the process, and hands picture work to a store of
 * pictures in the temporary folder. Saving replaces any listed product with the same identifier
 * and then passes the identifier to that store's saveIO. Deleting unlists the product and removes
 * its picture. Lookups scan the list one entry at a time by identifier.
 */
#include "infrastructure/storage/in_memory_barcode_product_repository.h"

#include "domain/storage/barcode_product_image_reading_error.h"

#include <algorithm>
#include <utility>

QCoro::Task<bool> InMemoryBarcodeProductRepository::exists(Uuid id) {
    co_return std::ranges::any_of(products_, [&](const auto& product) { return product->id() == id; });
}

QCoro::Task<std::shared_ptr<const Product>> InMemoryBarcodeProductRepository::read(Uuid id) {
    const auto it = std::ranges::find_if(products_, [&](const auto& product) { return product->id() == id; });
    if (it == products_.end())
        throw ProductNotFoundException();
    // QCoro moves from a non-const lvalue that is co_returned.
    co_return std::as_const(*it);
}

QCoro::Task<> InMemoryBarcodeProductRepository::save(std::shared_ptr<const Product> product) {
    // Removing first keeps at most one entry per identifier, so saving the same product twice does
    // not list it twice.
    removeListed(product->id());
    products_.append(product);
    // Any failure from the picture store is rethrown as BarcodeProductImageReadingError, and the
    // product stays listed.
    try {
        images_.saveIO(product->id());
    } catch (...) {
        throw BarcodeProductImageReadingError();
    }
    co_return;
}

QCoro::Task<> InMemoryBarcodeProductRepository::deleteById(Uuid id) {
    removeListed(id);
    images_.deleteImage(id);
    co_return;
}

void InMemoryBarcodeProductRepository::removeListed(const Uuid& id) {
    products_.removeIf([&](const auto& product) { return product->id() == id; });
}

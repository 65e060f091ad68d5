/*
 * Holds scanned records in a list that lasts as long as the process. Products go to the injected
 * product repository and images to a temporary image repository. Saving replaces the listed copy,
 * stores the record's product when it has one, and then writes the image. Reading joins the record
 * with its stored product. Each delete goes through the list, the products and the images.
 */
#include "infrastructure/storage/in_memory_scan_record_repository.h"

#include "core/time/clock.h"
#include "infrastructure/storage/barcode_products.h"
#include "infrastructure/storage/newest_first.h"

#include <algorithm>

InMemoryScanRecordRepository::InMemoryScanRecordRepository(std::shared_ptr<PlatformIOProvider> io,
                                                           std::shared_ptr<CreateCodeObjectImageService> renderer,
                                                           std::shared_ptr<IBarcodeProductRepository> products)
    : images_(std::move(io), std::move(renderer)), products_(std::move(products)) {}

QCoro::Task<> InMemoryScanRecordRepository::save(std::shared_ptr<const CodeObject> code, bool updateDate) {
    removeListed(code->id());
    records_.append(
        code->copyCommonWith({.lastUpdateDate = updateDate ? std::optional(Clock::current().now()) : std::nullopt}));
    // The product is saved before the image, so an image that fails to write still leaves both the
    // record and its product stored.
    if (const auto product = BarcodeProducts::productOf(*code))
        co_await products_->save(product);
    // The image is made from the caller's code object, not from the listed copy with its new date.
    co_await images_.saveIO(code);
}

QCoro::Task<std::shared_ptr<const CodeObject>> InMemoryScanRecordRepository::read(Uuid id) {
    auto code = find(id);
    if (!code)
        throw CodeObjectNotFoundException();
    // The listed record is joined with whatever the product repository holds for its identifier.
    co_return co_await BarcodeProducts::withStoredProduct(code, products_);
}

QCoro::Task<QList<std::shared_ptr<const CodeObject>>> InMemoryScanRecordRepository::readAll() {
    // Sorting works on a copy, so records_ keeps its save order and callers get a list they are
    // free to change.
    auto records = records_;
    sortNewestFirst(records);
    co_return records;
}

QCoro::Task<QList<std::shared_ptr<const CodeObject>>> InMemoryScanRecordRepository::readWithMessage(
    QString message) {
    auto records = co_await readAll();
    // Messages must match exactly; an empty message keeps only the records whose message is empty.
    records.removeIf([&](const auto& code) { return code->message() != message; });
    co_return records;
}

QCoro::Task<> InMemoryScanRecordRepository::deleteById(Uuid id) {
    // The record is looked up before it is unlisted, because mayHaveProduct needs it. An unknown
    // identifier skips the product delete but still removes any image.
    const auto code = find(id);
    removeListed(id);
    if (code && BarcodeProducts::mayHaveProduct(*code))
        co_await products_->deleteById(id);
    images_.deleteImage(id);
}

QCoro::Task<> InMemoryScanRecordRepository::deleteAll() {
    // The loop walks a copy because co_await may suspend. The list is cleared only after every
    // delete has returned, so a throwing delete leaves all records listed. Unlike deleteById, this
    // deletes a product for every record without checking mayHaveProduct.
    const auto records = records_;
    for (const auto& code : records) {
        images_.deleteImage(code->id());
        co_await products_->deleteById(code->id());
    }
    records_.clear();
}

std::shared_ptr<const CodeObject> InMemoryScanRecordRepository::find(const Uuid& id) const {
    const auto it = std::ranges::find_if(records_, [&](const auto& code) { return code->id() == id; });
    return it == records_.end() ? nullptr : *it;
}

void InMemoryScanRecordRepository::removeListed(const Uuid& id) {
    records_.removeIf([&](const auto& code) { return code->id() == id; });
}

/*
 * Keeps scan records with their pictures and barcode products. A save writes the picture, then the
 * product, then the record, and removes the picture and product it added when a step fails. Reads
 * rebuild records from the box and join each barcode's stored product. A batch delete removes the
 * records first and hands the removed identifiers to leftovers_, which calls dropLeftovers for
 * their pictures and products.
 */
#include "infrastructure/storage/box_scan_record_repository.h"

#include "core/time/clock.h"
#include "domain/codes/code_object.h"
#include "infrastructure/storage/barcode_products.h"

BoxScanRecordRepository::BoxScanRecordRepository(std::shared_ptr<BoxProvider> provider,
                                                 std::shared_ptr<CodeObjectFromBoxFactory> factory,
                                                 std::shared_ptr<IBarcodeProductRepository> products,
                                                 std::shared_ptr<PlatformIOProvider> io,
                                                 std::shared_ptr<CreateCodeObjectImageService> renderer)
    : records_(std::move(provider), BoxProvider::scanRecordBox, std::move(factory)),
      products_(std::move(products)),
      images_(std::move(io), std::move(renderer)),
      leftovers_([this](QList<Uuid> ids) { return dropLeftovers(std::move(ids)); }) {}

QCoro::Task<> BoxScanRecordRepository::save(std::shared_ptr<const CodeObject> code, bool updateDate) {
    std::optional<DateTime> updated;
    if (updateDate)
        updated = Clock::current().now();
    const Uuid id = code->id();
    leftovers_.keep(id);
    const auto product = BarcodeProducts::productOf(*code);
    // Whether a picture and a product already existed is taken before anything is written, so the
    // clean-up below removes only what this save added.
    const bool hadImage = images_.hasImage(id);
    const bool hadProduct = product && co_await products_->exists(product->id());
    std::exception_ptr failure;
    try {
        // The picture first: a record is never kept without one when a write fails (a full disk).
        co_await images_.saveIO(code);
        if (product)
            co_await products_->save(product);
        co_await records_.put(code, updated);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // A record that could not be stored leaves no picture or product of its own behind; those of a
    // record stored before stay.
    try {
        // For example, a new scan whose record write fails on a full disk loses the picture and
        // product it wrote a moment before, while a failed rescan of a stored record keeps both.
        if (!hadImage)
            images_.deleteImage(id);
        if (product && !hadProduct)
            co_await products_->deleteById(product->id());
    } catch (...) {
        // What cannot be removed either stays: the caller hears of the failed save.
    }
    std::rethrow_exception(failure);
}

QCoro::Task<std::shared_ptr<const CodeObject>> BoxScanRecordRepository::read(Uuid id) {
    auto code = co_await records_.read(id);
    // A missing record is an error here, while the box itself answers null.
    if (!code)
        throw CodeObjectNotFoundException();
    co_return co_await BarcodeProducts::withStoredProduct(code, products_);
}

QCoro::Task<QList<std::shared_ptr<const CodeObject>>> BoxScanRecordRepository::readByIds(QList<Uuid> ids) {
    auto records = co_await records_.readEach(std::move(ids));
    for (auto& code : records) {
        // Any identifier with nothing stored fails the whole batch; only barcode records are
        // joined with their product, one after another.
        if (!code)
            throw CodeObjectNotFoundException();
        if (BarcodeProducts::mayHaveProduct(*code))
            code = co_await BarcodeProducts::withStoredProduct(code, products_);
    }
    co_return records;
}

QCoro::Task<QList<std::shared_ptr<const CodeObject>>> BoxScanRecordRepository::readAll() {
    auto records = co_await records_.readAll();
    co_return co_await products_->withStoredProducts(std::move(records));
}

QCoro::Task<QList<std::shared_ptr<const CodeObject>>> BoxScanRecordRepository::readWithMessage(QString message) {
    auto records = co_await records_.readWithMessage(message);
    co_return co_await products_->withStoredProducts(std::move(records));
}

QCoro::Task<> BoxScanRecordRepository::deleteById(Uuid id) {
    const bool removed = co_await records_.remove(id);
    // The picture and product go only when a record was removed, so deleting an unknown identifier
    // touches nothing.
    if (!removed)
        co_return;
    images_.deleteImage(id);
    co_await products_->deleteById(id);
}

QCoro::Task<> BoxScanRecordRepository::deleteByIds(QList<Uuid> ids) {
    QList<Uuid> removed = co_await records_.removeAll(std::move(ids));
    // Only the identifiers that were actually stored are handed on for their pictures and
    // products.
    auto dropping = leftovers_.dropAfter(std::move(removed));
    co_await std::move(dropping);
}

QCoro::Task<> BoxScanRecordRepository::dropLeftovers(QList<Uuid> ids) {
    co_await images_.deleteImages(ids);
    co_await products_->deleteByIds(std::move(ids));
}

QCoro::Task<> BoxScanRecordRepository::deleteAll() {
    const QStringList keys = co_await records_.keys();
    // Each key goes through deleteById, so its picture and product go with it; a failure stops the
    // loop with the earlier records already gone.
    for (const QString& key : keys)
        co_await deleteById(Uuid(key));
}

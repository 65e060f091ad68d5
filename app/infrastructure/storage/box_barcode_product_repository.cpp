/*
 * Stores barcode products in one box, keyed by the product id's text, and keeps their pictures in
 * step through images_. Every method first awaits box(), which gets the box from the provider once
 * and then reuses it. Reads turn stored BoxProduct records into products through the factory. Any
 * failure while decoding or mapping becomes an UnreadableRecordException that names the box and
 * the key. The joining and bulk-deleting methods do their box work in runInBackground and resume
 * in the coroutine afterwards.
 */
#include "infrastructure/storage/box_barcode_product_repository.h"

#include "core/async/run_in_background.h"
#include "core/async/start_detached.h"
#include "core/errors/error_description.h"
#include "domain/codes/barcode.h"
#include "infrastructure/storage/barcode_products.h"
#include "infrastructure/storage/box_product.h"
#include "infrastructure/storage/unreadable_record_exception.h"

#include <algorithm>
#include <utility>

BoxBarcodeProductRepository::BoxBarcodeProductRepository(std::shared_ptr<BoxProvider> provider,
                                                         std::shared_ptr<ProductFromBoxFactory> factory,
                                                         std::shared_ptr<PlatformIOProvider> io)
    : provider_(std::move(provider)), factory_(std::move(factory)), images_(std::move(io)) {}

QCoro::Task<bool> BoxBarcodeProductRepository::exists(Uuid id) {
    auto box = co_await this->box();
    co_return box->containsKey(id.value());
}

QCoro::Task<std::shared_ptr<const Product>> BoxBarcodeProductRepository::read(Uuid id) {
    auto box = co_await this->box();
    std::shared_ptr<const Product> product;
    try {
        const auto stored = box->get<BoxProduct>(id.value());
        if (stored)
            product = factory_->executeFromBoxProduct(*stored);
    } catch (...) {
        // A damaged value and a failing factory both end up here. An absent key does not throw
        // inside the try, so it reaches the not-found check below.
        throw UnreadableRecordException(BoxProvider::productBox, id.value(), describeError(std::current_exception()));
    }
    // Reached both when the key is absent and when the factory gives back no product.
    if (!product)
        throw ProductNotFoundException();
    co_return product;
}

QCoro::Task<QList<std::shared_ptr<const CodeObject>>> BoxBarcodeProductRepository::withStoredProducts(
    QList<std::shared_ptr<const CodeObject>> records) {
    std::shared_ptr<Box> box;
    try {
        box = co_await this->box();
    } catch (...) {
        // The barcodes are listed without their products: the failure is told when there are any.
        const bool barcodes = std::any_of(records.cbegin(), records.cend(),
                                          [](const auto& code) { return BarcodeProducts::mayHaveProduct(*code); });
        if (barcodes)
            reportUnhandledFailure(std::current_exception());
    }
    if (!box)
        co_return records;
    struct Joined {
        QList<std::shared_ptr<const CodeObject>> records;
        QList<UnreadableRecordException> unreadable;
    };
    // The lambda holds its own copies of the box and factory pointers and takes the moved list, so
    // it touches no member of this object while it runs.
    auto joining = runInBackground([box, factory = factory_, records = std::move(records)]() mutable {
        Joined joined;
        for (auto& code : records) {
            const auto* barcode = dynamic_cast<const Barcode*>(code.get());
            // Records that are not barcodes pass through unchanged and keep their place in the
            // list.
            if (!barcode)
                continue;
            try {
                const auto stored = box->get<BoxProduct>(code->id().value());
                if (stored)
                    code = barcode->copyWith(BarcodeChanges{.product = factory->executeFromBoxProduct(*stored)});
            } catch (...) {
                // One unreadable product does not stop the loop. The failures are collected and
                // passed to unreadable_ only after the background work has finished.
                joined.unreadable.append(UnreadableRecordException(BoxProvider::productBox, code->id().value(),
                                                                   describeError(std::current_exception())));
            }
        }
        joined.records = std::move(records);
        return joined;
    });
    Joined joined = co_await std::move(joining);
    // unreadable_ decides which of these failures reach the log.
    for (const UnreadableRecordException& failure : joined.unreadable)
        unreadable_.report(failure);
    co_return std::move(joined.records);
}

QCoro::Task<> BoxBarcodeProductRepository::save(std::shared_ptr<const Product> product) {
    auto box = co_await this->box();
    box->put(product->id().value(), BoxProduct::fromProduct(*product));
    // The picture is handled only after the put returns, so a failed put copies no picture.
    images_.saveIO(product->id());
}

QCoro::Task<> BoxBarcodeProductRepository::deleteById(Uuid id) {
    auto box = co_await this->box();
    // An id that is not stored returns early and leaves both the box and the picture folder
    // untouched.
    if (!box->containsKey(id.value()))
        co_return;
    box->remove(id.value());
    images_.deleteImage(id);
}

QCoro::Task<> BoxBarcodeProductRepository::deleteByIds(QList<Uuid> ids) {
    auto box = co_await this->box();
    auto removing = runInBackground([this, box, ids = std::move(ids)] {
        QStringList keys;
        keys.reserve(ids.size());
        for (const Uuid& id : ids)
            keys.append(id.value());
        // Pictures are deleted only for the keys that removeAll reports as stored. An id that was
        // never stored therefore costs no file operation.
        const QStringList removed = box->removeAll(keys);
        for (const QString& key : removed)
            images_.deleteImage(Uuid(key));
        return removed.size();
    });
    co_await std::move(removing);
}

QCoro::Task<std::shared_ptr<Box>> BoxBarcodeProductRepository::box() {
    // The first call asks the provider and keeps the box in box_. Later calls return the kept box.
    if (!box_)
        box_ = co_await provider_->box(BoxProvider::productBox);
    // QCoro moves from a non-const lvalue that is co_returned.
    co_return std::as_const(box_);
}

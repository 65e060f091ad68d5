/*
 * Wraps one named box of code records, fetched once from the provider by box() and then reused.
 * Single reads and writes run on the caller's thread. Batch reads, scans and removals copy what
 * they need into background lambdas. Scans collect undecodable entries instead of failing, sort
 * the rest newest first and report the failures through unreadable_ afterwards.
 */
#include "infrastructure/storage/code_object_box.h"

#include "core/async/run_in_background.h"
#include "core/errors/error_description.h"
#include "domain/codes/code_object.h"
#include "infrastructure/storage/binary_writer.h"
#include "infrastructure/storage/box_code_object.h"
#include "infrastructure/storage/newest_first.h"
#include "infrastructure/storage/unreadable_record_exception.h"

#include <utility>

QCoro::Task<> CodeObjectBox::put(std::shared_ptr<const CodeObject> code, std::optional<DateTime> lastUpdateDate) {
    auto box = co_await this->box();
    box->put(code->id().value(), BoxCodeObject::fromCodeObject(*code, lastUpdateDate));
}

QCoro::Task<std::shared_ptr<const CodeObject>> CodeObjectBox::read(Uuid id) {
    auto box = co_await this->box();
    try {
        const auto stored = box->get<BoxCodeObject>(id.value());
        co_return stored ? factory_->executeFromBoxCodeObject(*stored) : nullptr;
    } catch (...) {
        throw UnreadableRecordException(boxName_, id.value(), describeError(std::current_exception()));
    }
}

QCoro::Task<QList<std::shared_ptr<const CodeObject>>> CodeObjectBox::readEach(QList<Uuid> ids) {
    auto box = co_await this->box();
    // Box, factory and name are captured by value, so the background work never touches this
    // object. An unreadable identifier fails the batch, while a missing one leaves null in its
    // slot.
    auto reading = runInBackground([box, factory = factory_, boxName = boxName_, ids = std::move(ids)] {
        QList<std::shared_ptr<const CodeObject>> records;
        records.reserve(ids.size());
        for (const Uuid& id : ids) {
            try {
                const auto stored = box->get<BoxCodeObject>(id.value());
                records.append(stored ? factory->executeFromBoxCodeObject(*stored) : nullptr);
            } catch (...) {
                throw UnreadableRecordException(boxName, id.value(), describeError(std::current_exception()));
            }
        }
        return records;
    });
    co_return co_await std::move(reading);
}

QCoro::Task<QList<std::shared_ptr<const CodeObject>>> CodeObjectBox::readAll() {
    std::function<bool(const BoxCodeObject&)> everyRecord = [](const BoxCodeObject&) { return true; };
    co_return co_await readMatching(QByteArray(), std::move(everyRecord));
}

QCoro::Task<QList<std::shared_ptr<const CodeObject>>> CodeObjectBox::readWithMessage(QString message) {
    // A stored message is written as these bytes, so a record without them is not decoded at all.
    QByteArray encoded = BinaryWriter::encodedText(message);
    std::function<bool(const BoxCodeObject&)> sameMessage = [message](const BoxCodeObject& stored) {
        return stored.message == message;
    };
    co_return co_await readMatching(std::move(encoded), std::move(sameMessage));
}

QCoro::Task<QList<std::shared_ptr<const CodeObject>>> CodeObjectBox::readMatching(
    QByteArray mustContain, std::function<bool(const BoxCodeObject&)> matches) {
    auto box = co_await this->box();
    struct Read {
        QList<std::shared_ptr<const CodeObject>> records;
        QList<UnreadableRecordException> unreadable;
    };
    auto reading = runInBackground([box, factory = factory_, boxName = boxName_, mustContain = std::move(mustContain),
                                    matches = std::move(matches)] {
        Read read;
        box->forEachEntry([&](const QString& key, QByteArrayView bytes) {
            // An empty filter, which readAll passes, lets every entry through.
            if (!mustContain.isEmpty() && !bytes.contains(mustContain))
                return;
            try {
                const auto stored = box->decode<BoxCodeObject>(bytes);
                if (matches(stored))
                    read.records.append(factory->executeFromBoxCodeObject(stored));
            } catch (...) {
                // A failing record is kept as an exception and the scan goes on, so one bad record
                // does not hide the rest.
                read.unreadable.append(UnreadableRecordException(boxName, key, describeError(std::current_exception())));
            }
        });
        sortNewestFirst(read.records);
        return read;
    });
    Read read = co_await std::move(reading);
    // Reports are made after the background work, on the calling thread.
    for (const UnreadableRecordException& failure : read.unreadable)
        unreadable_.report(failure);
    co_return std::move(read.records);
}

QCoro::Task<bool> CodeObjectBox::remove(Uuid id) {
    auto box = co_await this->box();
    // Checking first is what lets the answer say whether anything was stored; the removal does not
    // decode the record, so an unreadable one can still go.
    if (!box->containsKey(id.value()))
        co_return false;
    box->remove(id.value());
    co_return true;
}

QCoro::Task<QList<Uuid>> CodeObjectBox::removeAll(QList<Uuid> ids) {
    auto box = co_await this->box();
    auto removing = runInBackground([box, ids = std::move(ids)] {
        QStringList keys;
        keys.reserve(ids.size());
        for (const Uuid& id : ids)
            keys.append(id.value());
        QList<Uuid> removed;
        // Only the keys the box reports as removed come back, so identifiers never stored drop
        // out.
        for (const QString& key : box->removeAll(keys))
            removed.append(Uuid(key));
        return removed;
    });
    co_return co_await std::move(removing);
}

QCoro::Task<QStringList> CodeObjectBox::keys() {
    auto box = co_await this->box();
    co_return box->keys();
}

QCoro::Task<std::shared_ptr<Box>> CodeObjectBox::box() {
    if (!box_)
        box_ = co_await provider_->box(boxName_);
    // QCoro moves from a non-const lvalue that is co_returned.
    co_return std::as_const(box_);
}

#pragma once

#include "core/async/completer.h"
#include "domain/storage/scan_record_repository.h"

#include <memory>

namespace test {

// A record store whose saves can be held back before they reach the real store, as a save that
// takes a while on a slow disk.
class HeldScanRecordRepository : public ScanRecordRepository {
public:
    explicit HeldScanRecordRepository(std::shared_ptr<ScanRecordRepository> store) : store_(std::move(store)) {}

    QCoro::Task<> save(std::shared_ptr<const CodeObject> code, bool updateDate = false) override {
        ++saves;
        if (const auto waiting = hold)
            co_await Completer::future(waiting);
        co_await store_->save(std::move(code), updateDate);
    }
    QCoro::Task<std::shared_ptr<const CodeObject>> read(Uuid id) override { return store_->read(id); }
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readAll() override { return store_->readAll(); }
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readWithMessage(QString message) override {
        return store_->readWithMessage(std::move(message));
    }
    QCoro::Task<> deleteById(Uuid id) override { return store_->deleteById(id); }
    QCoro::Task<> deleteAll() override { return store_->deleteAll(); }

    // Saves asked for, held or not.
    int saves = 0;
    // While set and not completed, a save waits for it.
    std::shared_ptr<Completer> hold;

private:
    std::shared_ptr<ScanRecordRepository> store_;
};

}  // namespace test

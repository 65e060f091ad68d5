/*
 * Forwards each call of the preference contract unchanged to a CoreLocalStorage held by reference,
 * so that store must outlive this service.
 */
#pragma once

#include "core/storage/core_local_storage.h"
#include "domain/preferences/local_storage_service.h"

// The preference store contract over the process-wide file-backed store.
class KeyValueLocalStorageService : public LocalStorageService {
public:
    explicit KeyValueLocalStorageService(CoreLocalStorage& storage) : storage_(storage) {}

    std::optional<Value> read(const QString& key) const override { return storage_.read(key); }
    bool hasData(const QString& key) const override { return storage_.hasData(key); }
    // Key and value are moved into the store and its task is returned as is, so saving completes
    // when the store's write does.
    QCoro::Task<> write(QString key, Value value) override { return storage_.write(std::move(key), std::move(value)); }
    void writeInMemory(const QString& key, const Value& value) override { storage_.writeInMemory(key, value); }

private:
    CoreLocalStorage& storage_;
};

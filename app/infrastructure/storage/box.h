#pragma once

#include "infrastructure/storage/binary_reader.h"
#include "infrastructure/storage/binary_writer.h"
#include "infrastructure/storage/box_adapter_registry.h"
#include "infrastructure/storage/box_connection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// One named box of records: a map from text keys to stored values, kept in its own SQLite
// database file (WAL, every commit synced to disk). Every put and deletion is its own transaction
// and is on disk when it returns; a failed one throws BoxStoreException, is sent to the error log,
// and leaves the box as it was. Any thread may use a box. Single calls share one connection, each
// call having it to itself; a visit of every value and a removal of many have a connection of their
// own, so that they keep no single call waiting while they run or wait for another writer.
class Box {
public:
    // Opens the box's file in the folder, creating both when missing; both stay readable by the
    // user only. A file that is not a database or fails the integrity check throws
    // DamagedBoxException.
    Box(const QString& directory, const QString& name, std::shared_ptr<const BoxAdapterRegistry> registry);

    template <class Record>
    void put(const QString& key, const Record& record) {
        BinaryWriter writer(*registry_);
        writer.writeRecord(record);
        putBytes(key, writer.bytes());
    }
    // The record stored under the key, or none. A value that cannot be read throws BoxReadException.
    template <class Record>
    std::optional<Record> get(const QString& key) {
        std::optional<Record> record;
        const std::lock_guard lock(mutex_);
        auto run = calls_.get.run();
        if (run.bind(key).next())
            record = decode<Record>(run.blob(0));
        return record;
    }
    template <class Record>
    Record decode(QByteArrayView bytes) const {
        BinaryReader reader(bytes, *registry_);
        return reader.readRecord<Record>();
    }
    bool containsKey(const QString& key);
    // Every key, in key order.
    QStringList keys();
    // Visits every stored value in key order, still encoded, so that the caller decides what a
    // value it cannot read means.
    void forEachEntry(const std::function<void(const QString& key, QByteArrayView bytes)>& visit);
    // Removes the value under the key; nothing when absent.
    void remove(const QString& key);
    // Removes the values under the keys in one transaction, so that a failure leaves them all; the
    // keys that were stored. Meant for a worker thread, so a failure is left to the caller to log.
    QStringList removeAll(const QStringList& keys);

    // How the box's connection makes its commits last: SQLite's journal mode ("wal") and
    // synchronous level (2 for FULL).
    struct Durability {
        QString journalMode;
        int synchronous = 0;
    };
    Durability durability();

private:
    void putBytes(const QString& key, const QByteArray& bytes);

    std::shared_ptr<const BoxAdapterRegistry> registry_;
    BoxConnection calls_;
    std::mutex mutex_;
    BoxConnection bulk_;
    std::mutex bulkMutex_;
};

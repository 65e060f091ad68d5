#include "infrastructure/storage/box.h"

#include "core/async/start_detached.h"
#include "infrastructure/storage/box_store_exception.h"
#include "infrastructure/storage/private_files.h"
#include "platform/files/file_read_exception.h"
#include "platform/files/regular_file_reader.h"

#include <sqlite3.h>

namespace {

QString preparedFile(const QString& directory, const QString& name) {
    // SQLite gives its journal files the permissions of the database file.
    const QString path = directory + QLatin1Char('/') + name + QStringLiteral(".sqlite");
    // SQLite would wait for ever on a pipe in the place of the database or a journal.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        try {
            RegularFileReader::checkRegularOrAbsent(path + suffix);
        } catch (const FileReadException& error) {
            throw BoxStoreException(error.message(), error.notAFile() ? BoxStoreException::Cause::notAFile
                                                                      : BoxStoreException::Cause::none);
        }
    }
    PrivateFiles::makeFile(path);
    return path;
}

// Runs a write; a failure goes to the error log before it reaches the caller.
template <class Write>
void reported(Write write) {
    try {
        write();
    } catch (...) {
        reportUnhandledFailure(std::current_exception());
        throw;
    }
}

}  // namespace

Box::Box(const QString& directory, const QString& name, std::shared_ptr<const BoxAdapterRegistry> registry)
    : registry_(std::move(registry)),
      database_(preparedFile(directory, name),
                {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                 "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value BLOB)"}),
      put_(database_, "INSERT OR REPLACE INTO entries(key, value) VALUES(?1, ?2)"),
      get_(database_, "SELECT value FROM entries WHERE key = ?1"),
      contains_(database_, "SELECT 1 FROM entries WHERE key = ?1"),
      keys_(database_, "SELECT key FROM entries ORDER BY key"),
      entries_(database_, "SELECT key, value FROM entries ORDER BY key"),
      remove_(database_, "DELETE FROM entries WHERE key = ?1"),
      begin_(database_, "BEGIN IMMEDIATE"),
      commit_(database_, "COMMIT"),
      rollback_(database_, "ROLLBACK"),
      journalMode_(database_, "PRAGMA journal_mode"),
      synchronous_(database_, "PRAGMA synchronous") {
    // A box that cannot be read must not take saves that would never appear.
    database_.checkIntegrity();
}

bool Box::containsKey(const QString& key) {
    const std::lock_guard lock(mutex_);
    auto run = contains_.run();
    return run.bind(key).next();
}

QStringList Box::keys() {
    QStringList keys;
    const std::lock_guard lock(mutex_);
    auto run = keys_.run();
    while (run.next())
        keys.append(run.text(0));
    return keys;
}

void Box::forEachEntry(const std::function<void(const QString& key, QByteArrayView bytes)>& visit) {
    const std::lock_guard lock(mutex_);
    auto run = entries_.run();
    while (run.next())
        visit(run.text(0), run.blob(1));
}

void Box::remove(const QString& key) {
    const std::lock_guard lock(mutex_);
    reported([&] {
        auto run = remove_.run();
        run.bind(key).next();
    });
}

QStringList Box::removeAll(const QStringList& keys) {
    const std::lock_guard lock(mutex_);
    QStringList removed;
    begin_.run().next();
    try {
        for (const QString& key : keys) {
            auto run = remove_.run();
            run.bind(key).next();
            if (sqlite3_changes(database_.handle()) > 0)
                removed.append(key);
        }
        commit_.run().next();
    } catch (...) {
        // A failed commit may have ended the transaction already; a failed rollback leaves SQLite
        // to roll back when the connection is next used, and the first failure is the one to tell.
        try {
            if (!sqlite3_get_autocommit(database_.handle()))
                rollback_.run().next();
        } catch (...) {
        }
        throw;
    }
    return removed;
}

Box::Durability Box::durability() {
    const std::lock_guard lock(mutex_);
    Durability durability;
    {
        auto run = journalMode_.run();
        if (run.next())
            durability.journalMode = run.text(0);
    }
    auto run = synchronous_.run();
    if (run.next())
        durability.synchronous = run.text(0).toInt();
    return durability;
}

void Box::putBytes(const QString& key, const QByteArray& bytes) {
    const std::lock_guard lock(mutex_);
    reported([&] {
        auto run = put_.run();
        run.bind(key).bind(QByteArrayView(bytes)).next();
    });
}

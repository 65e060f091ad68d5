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
    : registry_(std::move(registry)), calls_(preparedFile(directory, name)), bulk_(calls_.database.path()) {
    // A box that cannot be read must not take saves that would never appear.
    calls_.database.checkIntegrity();
}

bool Box::containsKey(const QString& key) {
    const std::lock_guard lock(mutex_);
    auto run = calls_.contains.run();
    return run.bind(key).next();
}

QStringList Box::keys() {
    QStringList keys;
    const std::lock_guard lock(mutex_);
    auto run = calls_.keys.run();
    while (run.next())
        keys.append(run.text(0));
    return keys;
}

void Box::forEachEntry(const std::function<void(const QString& key, QByteArrayView bytes)>& visit) {
    const std::lock_guard lock(bulkMutex_);
    auto run = bulk_.entries.run();
    while (run.next())
        visit(run.text(0), run.blob(1));
}

void Box::remove(const QString& key) {
    const std::lock_guard lock(mutex_);
    reported([&] {
        auto run = calls_.remove.run();
        run.bind(key).next();
    });
}

QStringList Box::removeAll(const QStringList& keys) {
    const std::lock_guard lock(bulkMutex_);
    QStringList removed;
    bulk_.begin.run().next();
    try {
        for (const QString& key : keys) {
            auto run = bulk_.remove.run();
            run.bind(key).next();
            if (sqlite3_changes(bulk_.database.handle()) > 0)
                removed.append(key);
        }
        bulk_.commit.run().next();
    } catch (...) {
        // A failed commit may have ended the transaction already; a failed rollback leaves SQLite
        // to roll back when the connection is next used, and the first failure is the one to tell.
        try {
            if (!sqlite3_get_autocommit(bulk_.database.handle()))
                bulk_.rollback.run().next();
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
        auto run = calls_.journalMode.run();
        if (run.next())
            durability.journalMode = run.text(0);
    }
    auto run = calls_.synchronous.run();
    if (run.next())
        durability.synchronous = run.text(0).toInt();
    return durability;
}

void Box::putBytes(const QString& key, const QByteArray& bytes) {
    const std::lock_guard lock(mutex_);
    reported([&] {
        auto run = calls_.put.run();
        run.bind(key).bind(QByteArrayView(bytes)).next();
    });
}

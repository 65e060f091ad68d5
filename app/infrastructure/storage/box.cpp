#include "infrastructure/storage/box.h"

#include "core/async/start_detached.h"
#include "infrastructure/storage/box_store_exception.h"
#include "infrastructure/storage/private_files.h"
#include "platform/files/file_read_exception.h"
#include "platform/files/regular_file_reader.h"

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
      journalMode_(database_, "PRAGMA journal_mode"),
      synchronous_(database_, "PRAGMA synchronous") {
    // A box that cannot be read must not take saves that would never appear.
    database_.checkIntegrity();
}

bool Box::containsKey(const QString& key) {
    auto run = contains_.run();
    return run.bind(key).next();
}

QStringList Box::keys() {
    QStringList keys;
    auto run = keys_.run();
    while (run.next())
        keys.append(run.text(0));
    return keys;
}

void Box::forEachEntry(const std::function<void(const QString& key, QByteArrayView bytes)>& visit) {
    auto run = entries_.run();
    while (run.next())
        visit(run.text(0), run.blob(1));
}

void Box::remove(const QString& key) {
    reported([&] {
        auto run = remove_.run();
        run.bind(key).next();
    });
}

Box::Durability Box::durability() {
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
    reported([&] {
        auto run = put_.run();
        run.bind(key).bind(QByteArrayView(bytes)).next();
    });
}

#pragma once

#include "infrastructure/storage/sqlite_database.h"
#include "infrastructure/storage/sqlite_statement.h"

#include <QString>

// One SQLite connection to a box's database file (WAL, every commit synced to disk) with the box's
// statements prepared on it. Used by one thread at a time.
class BoxConnection {
public:
    explicit BoxConnection(const QString& path);

    SqliteDatabase database;
    SqliteStatement put;
    SqliteStatement get;
    SqliteStatement contains;
    SqliteStatement keys;
    SqliteStatement entries;
    SqliteStatement remove;
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement rollback;
    SqliteStatement journalMode;
    SqliteStatement synchronous;
};

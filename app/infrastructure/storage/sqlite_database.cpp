#include "infrastructure/storage/sqlite_database.h"

#include "infrastructure/storage/box_store_exception.h"

#include <sqlite3.h>

SqliteDatabase::SqliteDatabase(const QString& path, std::initializer_list<const char*> setup) : path_(path) {
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &handle_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (result != SQLITE_OK) {
        const QString message =
            handle_ ? QString::fromUtf8(sqlite3_errmsg(handle_)) : QString::fromUtf8(sqlite3_errstr(result));
        sqlite3_close(handle_);
        handle_ = nullptr;
        throw BoxStoreException(QStringLiteral("Cannot open %1: %2").arg(path, message));
    }
    try {
        for (const char* sql : setup)
            execute(sql);
    } catch (...) {
        sqlite3_close_v2(handle_);
        throw;
    }
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close_v2(handle_);
}

void SqliteDatabase::execute(const char* sql) {
    if (sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QString::fromUtf8(sql));
}

void SqliteDatabase::fail(const QString& action) const {
    throw BoxStoreException(
        QStringLiteral("%1 failed on %2: %3").arg(action, path_, QString::fromUtf8(sqlite3_errmsg(handle_))));
}

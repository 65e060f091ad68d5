#pragma once

#include <QString>

#include <initializer_list>

struct sqlite3;

// One open SQLite database file. Failures throw BoxStoreException with SQLite's message, or
// DamagedBoxException when the file is not a database or its pages are damaged. A lock held by
// another connection is waited for up to a few seconds.
class SqliteDatabase {
public:
    static constexpr int busyTimeoutMilliseconds = 5000;

    // Opens the file, creating it when missing, then runs the setup statements in order.
    SqliteDatabase(const QString& path, std::initializer_list<const char*> setup);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    sqlite3* handle() const { return handle_; }
    const QString& path() const { return path_; }
    // Runs SQLite's quick integrity check; damage throws DamagedBoxException.
    void checkIntegrity();
    // SQLite's message about the last failure, prefixed with what was being done.
    [[noreturn]] void fail(const QString& action) const;

private:
    void execute(const char* sql);

    sqlite3* handle_ = nullptr;
    QString path_;
};

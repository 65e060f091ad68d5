/*
 * Wraps one SQLite prepared statement for repeated use: the statement is compiled once, and each
 * Run binds its parameters, steps the rows and resets the statement when it ends. Every SQLite
 * failure goes through SqliteDatabase::fail, which throws with the SQL text as the action.
 */
#include "infrastructure/storage/sqlite_statement.h"

#include "infrastructure/storage/sqlite_database.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(SqliteDatabase& database, const char* sql)
    : database_(database), sql_(QString::fromUtf8(sql)) {
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement is kept and reused; any failure to
    // compile throws before the object exists.
    if (sqlite3_prepare_v3(database.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) != SQLITE_OK)
        database.fail(sql_);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

// Resetting ends any open read, and clearing the bindings stops the next Run from inheriting this
// one's values.
SqliteStatement::Run::~Run() {
    sqlite3_reset(statement_.statement_);
    sqlite3_clear_bindings(statement_.statement_);
}

SqliteStatement::Run& SqliteStatement::Run::bind(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The pre-increment makes the first bind go to parameter 1, since SQLite numbers parameters
    // from 1. SQLITE_TRANSIENT makes SQLite copy the bytes, so `utf8` may die when this returns.
    if (sqlite3_bind_text(statement_.statement_, ++parameter_, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        statement_.database_.fail(statement_.sql_);
    return *this;
}

SqliteStatement::Run& SqliteStatement::Run::bind(QByteArrayView blob) {
    if (sqlite3_bind_blob(statement_.statement_, ++parameter_, blob.data(), static_cast<int>(blob.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        statement_.database_.fail(statement_.sql_);
    return *this;
}

bool SqliteStatement::Run::next() {
    const int result = sqlite3_step(statement_.statement_);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    // fail always throws, so no value is returned after an error.
    statement_.database_.fail(statement_.sql_);
}

QString SqliteStatement::Run::text(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_.statement_, column));
    // The length is taken after sqlite3_column_text, so it counts the UTF-8 bytes. Text with
    // embedded NUL characters is kept whole.
    return QString::fromUtf8(data, sqlite3_column_bytes(statement_.statement_, column));
}

QByteArrayView SqliteStatement::Run::blob(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_.statement_, column));
    // An empty blob can give a null pointer, which becomes an empty view.
    return QByteArrayView(data, sqlite3_column_bytes(statement_.statement_, column));
}

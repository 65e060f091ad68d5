/*
 * Opens one SQLite connection and runs the setup statements in order: WAL journal, FULL sync, then
 * the entries table. Only after that does it prepare every statement the box uses. The members are
 * built in declaration order, so the table exists before any statement that names it is prepared.
 */
#include "infrastructure/storage/box_connection.h"

// INSERT OR REPLACE lets put overwrite an existing key. BEGIN IMMEDIATE takes the write lock as
// soon as a bulk removal starts.
BoxConnection::BoxConnection(const QString& path)
    : database(path, {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                      "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value BLOB)"}),
      put(database, "INSERT OR REPLACE INTO entries(key, value) VALUES(?1, ?2)"),
      get(database, "SELECT value FROM entries WHERE key = ?1"),
      contains(database, "SELECT 1 FROM entries WHERE key = ?1"),
      keys(database, "SELECT key FROM entries ORDER BY key"),
      entries(database, "SELECT key, value FROM entries ORDER BY key"),
      remove(database, "DELETE FROM entries WHERE key = ?1"),
      begin(database, "BEGIN IMMEDIATE"),
      commit(database, "COMMIT"),
      rollback(database, "ROLLBACK"),
      journalMode(database, "PRAGMA journal_mode"),
      synchronous(database, "PRAGMA synchronous") {}

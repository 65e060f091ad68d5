/*
 * Bench helper that writes generated records straight into a box's SQLite file. Each record is
 * serialised by a BinaryWriter over the box adapters, then its id and bytes go through one
 * prepared insert inside a single transaction.
 */
#pragma once

#include "domain/codes/code_object.h"
#include "infrastructure/storage/binary_writer.h"
#include "infrastructure/storage/box_code_object.h"
#include "infrastructure/storage/box_provider.h"

#include <QString>

#include <sqlite3.h>

#include <functional>
#include <memory>

// Writes `count` records straight into a box's database file in one transaction: a large history
// in a moment, where saving each through its repository would take minutes.
inline void fillBox(const QString& databaseFile, int count,
                    const std::function<std::shared_ptr<const CodeObject>(int)>& record) {
    // Fetched once and shared by the writer of every record.
    const auto registry = BoxProvider::adapters();
    sqlite3* db = nullptr;
    sqlite3_open(databaseFile.toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // Prepared once and reset after each step, so the SQL is parsed a single time for all count
    // rows.
    sqlite3_prepare_v2(db, "INSERT INTO entries(key, value) VALUES(?1, ?2)", -1, &insert, nullptr);
    for (int i = 0; i < count; ++i) {
        const auto code = record(i);
        BinaryWriter writer(*registry);
        writer.writeRecord(BoxCodeObject::fromCodeObject(*code));
        const QByteArray key = code->id().value().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because key and writer go out of scope at
        // the end of each pass.
        sqlite3_bind_text(insert, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(insert, 2, writer.bytes().constData(), int(writer.bytes().size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

#pragma once

#include <QString>

#include <sqlite3.h>

namespace test {

// Runs SQL on a box's database file in the store folder of a RecordStore through a connection of
// its own, as another process would.
class RawBox {
public:
    RawBox(const QString& folder, const QString& box) {
        sqlite3_open((folder + QStringLiteral("/store/") + box + QStringLiteral(".sqlite")).toUtf8().constData(), &db_);
    }
    ~RawBox() { sqlite3_close(db_); }
    RawBox(const RawBox&) = delete;
    RawBox& operator=(const RawBox&) = delete;

    int execute(const QString& sql) { return sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace test

#include "infrastructure/storage/sqlite_database.h"

#include "infrastructure/storage/damaged_box_exception.h"
#include "platform/files/system_error.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

#include <sqlite3.h>

namespace {

// What the system says of making a file beside the missing one: SQLite's read-only retry of a
// failed open leaves its own error (no such file) in the place of the first one (a full disk, say).
// The probe has a name of its own: another process opening the store's name meanwhile must never
// find a file there that is about to be removed.
int creationError(const QString& path) {
    QByteArray probe = QFile::encodeName(path) + ".XXXXXX";
    const int descriptor = ::mkostemp(probe.data(), O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    ::close(descriptor);
    ::unlink(probe.constData());
    return 0;
}

// Why a database could not be opened, with the system's error for it.
std::pair<BoxStoreException::Cause, int> openFailure(const QString& path, int error) {
    const QFileInfo file(path);
    if (file.isDir())
        return {BoxStoreException::Cause::notAFile, EISDIR};
    if (!file.exists())
        error = creationError(path);
    return {isNoRoomError(error) ? BoxStoreException::Cause::noRoom : BoxStoreException::Cause::none, error};
}

}  // namespace

SqliteDatabase::SqliteDatabase(const QString& path, std::initializer_list<const char*> setup) : path_(path) {
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &handle_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (result != SQLITE_OK) {
        const QString message =
            handle_ ? QString::fromUtf8(sqlite3_errmsg(handle_)) : QString::fromUtf8(sqlite3_errstr(result));
        const auto [cause, error] = openFailure(path, handle_ ? sqlite3_system_errno(handle_) : 0);
        sqlite3_close(handle_);
        handle_ = nullptr;
        const QString reason = error ? QStringLiteral("%1 (%2)").arg(message, systemError(error)) : message;
        throw BoxStoreException(QStringLiteral("Cannot open %1: %2").arg(path, reason), cause);
    }
    // Another process (a second window, a backup tool) may hold the write lock for a moment.
    sqlite3_busy_timeout(handle_, busyTimeoutMilliseconds);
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

void SqliteDatabase::checkIntegrity() {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(handle_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
        fail(QStringLiteral("PRAGMA quick_check"));
    QStringList problems;
    int result;
    while ((result = sqlite3_step(check)) == SQLITE_ROW) {
        const QString row = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
        if (row != QLatin1String("ok"))
            problems.append(row);
    }
    sqlite3_finalize(check);
    if (result != SQLITE_DONE)
        fail(QStringLiteral("PRAGMA quick_check"));
    if (!problems.isEmpty())
        throw DamagedBoxException(
            QStringLiteral("PRAGMA quick_check failed on %1: %2").arg(path_, problems.join(QLatin1String("; "))));
}

void SqliteDatabase::fail(const QString& action) const {
    const QString message =
        QStringLiteral("%1 failed on %2: %3").arg(action, path_, QString::fromUtf8(sqlite3_errmsg(handle_)));
    const int code = sqlite3_errcode(handle_) & 0xFF;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
        throw DamagedBoxException(message);
    const bool noRoom = code == SQLITE_FULL || (code == SQLITE_IOERR && isNoRoomError(sqlite3_system_errno(handle_)));
    throw BoxStoreException(message, noRoom ? BoxStoreException::Cause::noRoom : BoxStoreException::Cause::none);
}

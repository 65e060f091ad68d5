/*
 * Implements the owner-only file helpers with POSIX calls and std::filesystem. Each write goes
 * through writeReplacing: a file made by mkstemp beside the target is written, synced and renamed
 * over the target. A write's folder is created and restricted once per process through a shared
 * set of prepared folders. A write that finds its folder gone forgets it and prepares it again.
 * Failures throw FileAccessException, with the no-room flag set from the error code.
 */
#include "infrastructure/storage/private_files.h"

#include "infrastructure/storage/file_access_exception.h"
#include "platform/files/file_read_exception.h"
#include "platform/files/regular_file_reader.h"
#include "platform/files/system_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace PrivateFiles {

namespace {

constexpr auto ownerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr auto ownerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Example: fail("remove", "/a/b.png", "denied") throws "Cannot remove /a/b.png: denied".
[[noreturn]] void fail(const QString& action, const QString& path, const QString& reason, bool noRoom = false) {
    throw FileAccessException(QStringLiteral("Cannot %1 %2: %3").arg(action, path, reason), noRoom);
}

// Turns an errno-style code into its text and decides the no-room flag from the same code.
[[noreturn]] void failWithError(const QString& action, const QString& path, int error) {
    fail(action, path, systemError(error), isNoRoomError(error));
}

// Folders this process has already created and kept to the user: writes into them skip that step.
class PreparedFolders {
public:
    // The lock is released while makeDirectory runs, so other folders are not blocked. Two threads
    // may both create the same folder, and create_directories accepts a folder that already
    // exists.
    void ensure(const QString& folder) {
        {
            const QMutexLocker lock(&mutex_);
            if (folders_.contains(folder))
                return;
        }
        makeDirectory(folder);
        const QMutexLocker lock(&mutex_);
        folders_.insert(folder);
    }
    // After this, the next ensure for the folder creates and restricts it again.
    void forget(const QString& folder) {
        const QMutexLocker lock(&mutex_);
        folders_.remove(folder);
    }

private:
    QMutex mutex_;
    QSet<QString> folders_;
};

// The function-local static gives one set per process, built on first use.
PreparedFolders& preparedFolders() {
    static PreparedFolders folders;
    return folders;
}

// Writes the bytes to a new owner-only file beside the path, synced, then renames it over the path;
// false with errno set when the folder is missing.
bool writeReplacing(const QString& path, const QByteArray& bytes) {
    // mkstemp replaces the six X characters to make a unique name in the same folder, so the later
    // rename stays on one file system.
    QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
    // mkstemp creates the file for the owner only, so no other user ever sees it.
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        // ENOENT means the folder is gone; write then prepares the folder again and retries.
        if (errno == ENOENT)
            return false;
        failWithError(QStringLiteral("write"), path, errno);
    }
    // Closes and deletes the unfinished file, so no partial file is left beside the target, and
    // then throws.
    const auto abandon = [&](int error) {
        ::close(descriptor);
        ::unlink(temporary.constData());
        failWithError(QStringLiteral("write"), path, error);
    };
    // EINTR is retried and short writes continue from the offset until every byte is written. An
    // empty array writes nothing and produces an empty file.
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t result = ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (result < 0 && errno != EINTR)
            abandon(errno);
        if (result > 0)
            written += result;
    }
    // The sync comes before the rename, so the name never points at content that is not yet on
    // disk.
    if (::fsync(descriptor) != 0)
        abandon(errno);
    if (::close(descriptor) != 0) {
        ::unlink(temporary.constData());
        failWithError(QStringLiteral("write"), path, errno);
    }
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        // errno is saved first because unlink may overwrite it.
        const int error = errno;
        ::unlink(temporary.constData());
        failWithError(QStringLiteral("write"), path, error);
    }
    return true;
}

}  // namespace

// Only the last folder is given owner-only permissions. Parents created along the way keep their
// default mode. The permissions are applied even when the folder already existed.
void makeDirectory(const QString& path) {
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(path).toStdString(), error);
    if (error)
        failWithError(QStringLiteral("create the folder"), path, error.value());
    if (!QFile::setPermissions(path, ownerOnlyFolder))
        fail(QStringLiteral("restrict the folder"), path, QStringLiteral("permissions not set"));
}

void makeFile(const QString& path) {
    makeDirectory(QFileInfo(path).absolutePath());
    // Made only where nothing is: a file already there is never opened, whatever it is.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
    // EEXIST counts as success. The permissions below are then set on whatever is at the path.
    if (descriptor < 0 && errno != EEXIST)
        failWithError(QStringLiteral("create"), path, errno);
    if (descriptor >= 0)
        ::close(descriptor);
    QFile file(path);
    if (!file.setPermissions(ownerOnlyFile))
        fail(QStringLiteral("restrict"), path, file.errorString());
}

bool exists(const QString& path) {
    return QFileInfo::exists(path);
}

QByteArray read(const QString& path) {
    std::optional<QByteArray> bytes;
    try {
        // A missing file comes back as an empty optional and is reported as ENOENT. Reader errors
        // are rethrown without the no-room flag.
        bytes = RegularFileReader::read(path);
    } catch (const FileReadException& error) {
        throw FileAccessException(error.message());
    }
    if (!bytes)
        failWithError(QStringLiteral("read"), path, ENOENT);
    return *bytes;
}

void write(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    preparedFolders().ensure(folder);
    if (writeReplacing(path, bytes))
        return;
    // The folder was removed since it was set up: set it up again.
    preparedFolders().forget(folder);
    preparedFolders().ensure(folder);
    // A second miss right after the folder was prepared again is reported as ENOENT.
    if (!writeReplacing(path, bytes))
        failWithError(QStringLiteral("write"), path, ENOENT);
}

void copy(const QString& from, const QString& to) {
    // The whole source is read into memory first, so a missing source throws before the
    // destination is touched.
    write(to, read(from));
}

void move(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), error);
    if (error)
        fail(QStringLiteral("move %1 to").arg(from), to, QString::fromStdString(error.message()));
}

void remove(const QString& path) {
    QFile file(path);
    // A missing file is not an error.
    if (file.exists() && !file.remove())
        fail(QStringLiteral("remove"), path, file.errorString());
}

}  // namespace PrivateFiles

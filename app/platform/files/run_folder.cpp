/*
 * Gives each process a folder named from its pid and a random number, guarded by a QLockFile
 * beside it that is held as long as the RunFolder lives. current creates the process's instance
 * lazily and registers its deletion with qAddPostRoutine; the destructor then removes the folder.
 * removeAbandoned collects candidate runs from both the sub-folders and the lock files, and
 * removes each one whose lock can be taken.
 */
#include "platform/files/run_folder.h"

#include "platform/files/file_write_exception.h"
#include "platform/files/private_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>

#include <utility>

namespace {

constexpr auto lockSuffix = QLatin1String(".lock");

// A lock is never taken for stale by its age: a run may keep its folder for days.
std::unique_ptr<QLockFile> lockOf(const QString& folder) {
    // The lock file is the folder path plus ".lock", a sibling rather than a file inside, so
    // removing the folder leaves the lock alone.
    auto lock = std::make_unique<QLockFile>(folder + lockSuffix);
    lock->setStaleLockTime(0);
    return lock;
}

// The process's RunFolder, created by current and deleted by removeRunning.
RunFolder* running = nullptr;

void removeRunning() {
    delete std::exchange(running, nullptr);
}

}  // namespace

const RunFolder& RunFolder::current() {
    if (!running) {
        running = new RunFolder(defaultRoot());
        // Registered only once, on creation, so the folder goes when the application object is
        // destroyed.
        qAddPostRoutine(removeRunning);
    }
    return *running;
}

QString RunFolder::defaultRoot() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("runs"));
}

RunFolder::RunFolder(const QString& root) {
    makePrivateFolder(root);
    // The lock comes first, so that no clean-up ever finds the folder without it.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // E.g. pid 4123 and the number 0x1a2b give "4123-00001a2b".
        const QString folder = QDir(root).filePath(QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(
            QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        auto lock = lockOf(folder);
        // A lock held elsewhere, or a folder that already exists, moves on to a fresh random name;
        // after eight tries the constructor throws.
        if (!lock->tryLock(0))
            continue;
        if (!QDir().mkdir(folder))
            continue;
        makePrivateFolder(folder);
        path_ = folder;
        lock_ = std::move(lock);
        return;
    }
    throw FileWriteException(QStringLiteral("cannot make a folder for this run in %1").arg(root));
}

RunFolder::~RunFolder() {
    // The body runs before lock_ is destroyed, so the folder is gone before its lock is released.
    QDir(path_).removeRecursively();
}

QString RunFolder::subFolder(const QString& name) const {
    QString folder = path_;
    // Empty parts are skipped, so "a//b/" makes a and then a/b, each level made owner-only as it
    // is reached.
    for (const QString& part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        folder = QDir(folder).filePath(part);
        makePrivateFolder(folder);
    }
    return folder;
}

void RunFolder::removeAbandoned(const QString& root) {
    const QDir folder(root);
    QSet<QString> runs;
    // Folders count as runs even without a lock file, and lock files even without a folder, so
    // either kind of leftover is found.
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        runs.insert(folder.filePath(name));
    for (const QString& name : folder.entryList({QStringLiteral("*") + lockSuffix}, QDir::Files | QDir::Hidden))
        runs.insert(folder.filePath(name.chopped(lockSuffix.size())));
    for (const QString& run : std::as_const(runs)) {
        // Taken only when no running process holds it.
        const auto lock = lockOf(run);
        // When the lock is taken, the folder is removed; the lock is released as lock goes out of
        // scope at the end of each pass.
        if (lock->tryLock(0))
            QDir(run).removeRecursively();
    }
}

#include "core/storage/core_local_storage.h"

#include "core/lifetime/application_lifetime.h"
#include "core/storage/aside_file_name.h"
#include "core/storage/json_values.h"
#include "core/storage/preference_save_exception.h"
#include "platform/files/file_read_exception.h"
#include "platform/files/file_write_exception.h"
#include "platform/files/private_file_writer.h"
#include "platform/files/regular_file_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace {

Q_LOGGING_CATEGORY(lcPreferences, "tivora.preferences")

[[noreturn]] void failToSave(const QString& reason, bool noRoom = false) {
    throw PreferenceSaveException(QStringLiteral("cannot save the preferences: %1").arg(reason), noRoom);
}

// Why the lock could not be taken. QLockFile tells only whether another process holds it, so
// when it does not, making a file beside it again learns what the system says (a full disk, a
// folder that cannot be written).
[[noreturn]] void failToLock(const QLockFile& lock, const QString& lockPath) {
    if (lock.error() == QLockFile::LockFailedError)
        failToSave(QStringLiteral("the file is locked by another process"));
    const QFileInfo file(lockPath);
    const QString probe = file.fileName() + QStringLiteral(".probe");
    try {
        // As long as what QLockFile writes: its process id, application and host names.
        PrivateFileWriter::write(file.absolutePath(), probe, QByteArray(128, '\n'));
    } catch (const FileWriteException& error) {
        failToSave(QStringLiteral("the lock file cannot be made: %1").arg(error.message()), error.noRoom());
    }
    QFile::remove(QDir(file.absolutePath()).filePath(probe));
    failToSave(QStringLiteral("the lock file cannot be made (%1)")
                   .arg(lock.error() == QLockFile::PermissionError ? QStringLiteral("permission denied")
                                                                   : QStringLiteral("reason unknown")));
}

}  // namespace

CoreLocalStorage& CoreLocalStorage::instance() {
    static CoreLocalStorage& storage = ApplicationLifetime::keep(new CoreLocalStorage(
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("preferences.json"))));
    return storage;
}

CoreLocalStorage::CoreLocalStorage(QString filePath) : filePath_(std::move(filePath)) {}

QCoro::Task<> CoreLocalStorage::init() {
    ensureLoaded();
    co_return;
}

std::optional<Value> CoreLocalStorage::read(const QString& key) const {
    if (!hasData(key))
        return std::nullopt;
    return valueFromJson(values_.value(key));
}

bool CoreLocalStorage::hasData(const QString& key) const {
    return values_.contains(key);
}

QCoro::Task<> CoreLocalStorage::write(QString key, Value value) {
    // Saving before the file was loaded would replace it with this run's values alone.
    ensureLoaded();
    const std::optional<QJsonValue> before = values_.contains(key) ? std::optional(values_.value(key)) : std::nullopt;
    const bool wasPending = changed_.contains(key);
    writeInMemory(key, value);
    try {
        save();
    } catch (const PreferenceSaveException& error) {
        // A value kept after its save failed would reach the file with a later save, unseen.
        if (before)
            values_.insert(key, *before);
        else
            values_.remove(key);
        if (!wasPending)
            changed_.remove(key);
        qCWarning(lcPreferences).noquote() << error.message() << "- the file and the value keep their earlier state";
        throw;
    }
    co_return;
}

void CoreLocalStorage::writeInMemory(const QString& key, const Value& value) {
    values_.insert(key, valueToJson(value));
    changed_.insert(key);
}

void CoreLocalStorage::ensureLoaded() {
    if (loaded_)
        return;
    QJsonObject stored = loadFile();
    // Values set in this run before loading are newer than the file's.
    for (auto it = values_.begin(); it != values_.end(); ++it)
        stored.insert(it.key(), it.value());
    values_ = stored;
    loaded_ = true;
}

QJsonObject CoreLocalStorage::loadFile() {
    std::optional<QByteArray> text;
    try {
        text = RegularFileReader::read(filePath_);
    } catch (const FileReadException& error) {
        // Saving would replace the user's values with defaults: this run keeps its values in memory.
        unreadable_ = true;
        qCWarning(lcPreferences).noquote() << "this run keeps the preferences in memory only;" << error.message();
        return {};
    }
    if (!text)
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*text, &error);
    if (document.isObject())
        return document.object();
    // Kept aside rather than overwritten by the next save, so nothing is lost.
    const QString aside = asideFileName(filePath_, QStringLiteral("unreadable"));
    if (!QFile::rename(filePath_, aside)) {
        unreadable_ = true;
        qCWarning(lcPreferences) << "the preferences file is not a JSON object and cannot be moved aside;"
                                 << "this run keeps them in memory only";
        return {};
    }
    qCWarning(lcPreferences) << "the preferences file is not a JSON object (" << error.errorString()
                             << "); it was moved to" << aside;
    return {};
}

QJsonObject CoreLocalStorage::storedNow() const {
    std::optional<QByteArray> text;
    // What cannot be read now is not replaced by this run's keys alone.
    try {
        text = RegularFileReader::read(filePath_);
    } catch (const FileReadException& error) {
        failToSave(error.message());
    }
    if (!text)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(*text);
    if (!document.isObject())
        failToSave(QStringLiteral("the file is no longer a JSON object"));
    return document.object();
}

void CoreLocalStorage::save() {
    if (unreadable_)
        return;
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    // Another instance of the app may save between our read and our write.
    const QString lockPath = filePath_ + QStringLiteral(".lock");
    try {
        // QLockFile reads a lock file it finds, which for a pipe would wait for ever.
        RegularFileReader::checkRegularOrAbsent(lockPath);
    } catch (const FileReadException& error) {
        failToSave(error.message());
    }
    QLockFile lock(lockPath);
    if (!lock.tryLock(std::chrono::seconds(10)))
        failToLock(lock, lockPath);
    QJsonObject merged = storedNow();
    for (const QString& key : std::as_const(changed_))
        merged.insert(key, values_.value(key));
    const QFileInfo file(filePath_);
    try {
        PrivateFileWriter::write(file.absolutePath(), file.fileName(), QJsonDocument(merged).toJson(QJsonDocument::Compact));
    } catch (const FileWriteException& error) {
        failToSave(error.message(), error.noRoom());
    }
    values_ = merged;
    changed_.clear();
}

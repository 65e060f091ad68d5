#pragma once

#include "core/values/value.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <optional>

// The preference store: one map of JSON values in memory, saved to one JSON file that only the
// user may read. A save writes only the keys this run changed over what the file holds now, so
// another instance's changes stay; it holds a lock file while it reads and replaces the file
// atomically, so a crash mid-save leaves the old one. A file that is not JSON is moved aside under
// a dated name; one that cannot be read, or is not a regular file, is left alone.
class CoreLocalStorage {
public:
    // The process-wide store, in the app's data folder.
    static CoreLocalStorage& instance();

    explicit CoreLocalStorage(QString filePath);

    // Loads the file. Until then every key reads as absent.
    QCoro::Task<> init();

    std::optional<Value> read(const QString& key) const;
    bool hasData(const QString& key) const;
    // Sets the value at once and completes when the file is saved; a failed save throws
    // PreferenceSaveException and puts back the value the key held before.
    QCoro::Task<> write(QString key, Value value);
    // Sets the value in memory only; it reaches the file with the next save.
    void writeInMemory(const QString& key, const Value& value);

    const QString& filePath() const { return filePath_; }

private:
    void ensureLoaded();
    QJsonObject loadFile();
    // The file's object as it is now, empty when there is no file; throws PreferenceSaveException
    // when it cannot be read or is not an object.
    QJsonObject storedNow() const;
    void save();

    QString filePath_;
    QJsonObject values_;
    // Keys set in this run and not yet saved.
    QSet<QString> changed_;
    bool loaded_ = false;
    // The file exists but could not be read: it is never saved over.
    bool unreadable_ = false;
};

#pragma once

#include <QMutex>
#include <QString>

#include <functional>
#include <optional>

// The two folders that the record images live in, each looked up once per process: the persistent
// one (kept across launches, not shown to the user) and the app's own temporary one (which the
// system may clear). Safe to use from any thread.
class PlatformIOProvider {
public:
    using DirectoryLookup = std::function<QString()>;

    explicit PlatformIOProvider(DirectoryLookup persistent = defaultPath,
                                DirectoryLookup temporary = defaultCachedPath);

    // The persistent folder.
    QString path();
    // The temporary folder.
    QString cachedPath();

    static QString defaultPath();
    static QString defaultCachedPath();

private:
    QString resolve(std::optional<QString>& kept, const DirectoryLookup& lookup);

    QMutex mutex_;
    DirectoryLookup persistentLookup_;
    DirectoryLookup temporaryLookup_;
    std::optional<QString> path_;
    std::optional<QString> cachedPath_;
};

/*
 * Resolves the persistent and temporary folders lazily through the injected lookup functions. Each
 * result is kept for later calls, and one mutex guards both kept values.
 */
#include "infrastructure/storage/platform_io_provider.h"

#include <QMutexLocker>
#include <QStandardPaths>

PlatformIOProvider::PlatformIOProvider(DirectoryLookup persistent, DirectoryLookup temporary)
    : persistentLookup_(std::move(persistent)), temporaryLookup_(std::move(temporary)) {}

QString PlatformIOProvider::path() {
    return resolve(path_, persistentLookup_);
}

QString PlatformIOProvider::cachedPath() {
    return resolve(cachedPath_, temporaryLookup_);
}

QString PlatformIOProvider::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString PlatformIOProvider::defaultCachedPath() {
    // The app's own temporary folder rather than the shared one.
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/tmp");
}

QString PlatformIOProvider::resolve(std::optional<QString>& kept, const DirectoryLookup& lookup) {
    const QMutexLocker lock(&mutex_);
    // Only the first call runs the lookup; later calls return the kept string as it is, even when
    // it is empty.
    if (!kept)
        kept = lookup();
    return *kept;
}

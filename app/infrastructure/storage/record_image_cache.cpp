/*
 * Tracks a revision number per provider and identifier, so a record's image URL changes after its
 * file is rewritten. evict raises the revision under a mutex from any thread and queues one
 * announcement onto the object's thread; that announcement bumps generation and emits evicted.
 * source builds the URL from the current revision, and isStored asks the record image provider for
 * a path.
 */
#include "infrastructure/storage/record_image_cache.h"

#include "core/di/service_locator.h"
#include "core/lifetime/application_lifetime.h"
#include "infrastructure/storage/file_access_exception.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/record_image_provider.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace {

// Example: TempCodeObject with identifier "abc" gives "TempCodeObjectProvider/abc".
QString cacheKey(RecordImageCache::Provider provider, const QString& id) {
    return RecordImageCache::providerName(provider) + QLatin1Char('/') + id;
}

}  // namespace

RecordImageCache::RecordImageCache() {
    // Moving to the application thread makes the queued announcement run there, whichever thread
    // first calls instance(). Without an application object, the cache stays on the thread that
    // created it.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

RecordImageCache& RecordImageCache::instance() {
    // The static reference is initialised once, under the C++ rules for local statics; the object
    // is handed to ApplicationLifetime::keep, and its returned reference is held.
    static RecordImageCache& cache = ApplicationLifetime::keep(new RecordImageCache);
    return cache;
}

QString RecordImageCache::providerName(Provider provider) {
    switch (provider) {
    case IOCodeObject: return QStringLiteral("IOCodeObjectProvider");
    case TempCodeObject: return QStringLiteral("TempCodeObjectProvider");
    case IOBarcodeProduct: return QStringLiteral("IOBarcodeProductProvider");
    case TempBarcodeProduct: return QStringLiteral("TempBarcodeProductProvider");
    }
    // Reached only for a value outside the enum, which gets an empty name.
    return {};
}

void RecordImageCache::evict(Provider provider, const Uuid& id) {
    {
        const QMutexLocker lock(&mutex_);
        // operator[] inserts 0 and then increments, so the first eviction of a key gives revision
        // 1.
        ++revisions_[cacheKey(provider, id.value())];
    }
    // One announcement for the evictions made before it runs: a delete of thousands of records
    // has the shown images looked up again once, not once a record.
    if (announcing_.exchange(true))
        return;
    QMetaObject::invokeMethod(this, [this] {
        // The flag is cleared before emitting, so an eviction made by a slot queues a new
        // announcement.
        announcing_ = false;
        ++generation_;
        Q_EMIT evicted();
    });
}

QUrl RecordImageCache::source(Provider provider, const QString& id) const {
    const QMutexLocker lock(&mutex_);
    const int revision = revisions_.value(cacheKey(provider, id));
    QUrl url;
    url.setScheme(QStringLiteral("image"));
    url.setHost(providerName(provider).toLower());
    url.setPath(QStringLiteral("/%1/%2").arg(id).arg(revision));
    return url;
}

bool RecordImageCache::isStored(Provider provider, const QString& id) const {
    ServiceLocator& locator = ServiceLocator::instance();
    // Without a registered PlatformIOProvider there are no folders to check, so the answer is
    // true.
    if (!locator.isRegistered<PlatformIOProvider>())
        return true;
    try {
        // Only the throw matters here: FileAccessException means there is no file, and the
        // returned path is ignored.
        RecordImageProvider::getPath(provider, *locator.get<PlatformIOProvider>(), Uuid(id));
        return true;
    } catch (const FileAccessException&) {
        return false;
    }
}

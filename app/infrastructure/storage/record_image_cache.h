#pragma once

#include "domain/codes/uuid.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>

// The app's image cache of record images. A record image is shown through an image source that
// names its provider, its identifier and a revision; evicting an image moves it to a new revision,
// so the next display reads the file again instead of the cached picture.
class RecordImageCache : public QObject {
    Q_OBJECT
    // Changes on every eviction, so that bindings to `source` are evaluated again.
    Q_PROPERTY(int generation READ generation NOTIFY evicted)
public:
    // The image providers, one per kind of image file.
    enum Provider { IOCodeObject, TempCodeObject, IOBarcodeProduct, TempBarcodeProduct };
    Q_ENUM(Provider)

    static RecordImageCache& instance();

    // The provider's name, also its id on the QML engine.
    static QString providerName(Provider provider);

    // Any thread.
    void evict(Provider provider, const Uuid& id);
    // The current source of the identifier's image: "image://<provider>/<identifier>/<revision>".
    Q_INVOKABLE QUrl source(RecordImageCache::Provider provider, const QString& id) const;
    // Whether the provider has a file to show for the identifier (true when the app has no image
    // folders): a record whose code could not be drawn has none, and its image shows its place-holder
    // without asking the provider for a file that is not there.
    Q_INVOKABLE bool isStored(RecordImageCache::Provider provider, const QString& id) const;
    int generation() const { return generation_; }

Q_SIGNALS:
    void evicted();

private:
    RecordImageCache();

    mutable QMutex mutex_;
    QHash<QString, int> revisions_;
    int generation_ = 0;
    std::atomic<bool> announcing_ = false;
};

#pragma once

#include "infrastructure/storage/box.h"
#include "infrastructure/storage/platform_io_provider.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

// The opened boxes by name.
using BoxDatabase = QHash<QString, std::shared_ptr<Box>>;

// Opens the record store's boxes "CreateRecord", "ScanRecord" and "QrBarcodeProduct", each on its
// own at its first use, off the UI thread, with the record adapters registered once. A box whose
// file is damaged is set aside, logged and opened empty; a box that cannot be opened at all fails
// only its own requests, naming its file, and the next request tries again; nothing is deleted.
// Requests that arrive while a box is being opened wait for it, looking again every 100 ms.
class BoxProvider : public QObject {
    Q_OBJECT

public:
    static inline const QString createRecordBox = QStringLiteral("CreateRecord");
    static inline const QString scanRecordBox = QStringLiteral("ScanRecord");
    static inline const QString productBox = QStringLiteral("QrBarcodeProduct");

    // The store's files lie in the folder; by default the app's own data folder.
    explicit BoxProvider(QString directory = PlatformIOProvider::defaultPath());

    // The three boxes; fails with the first that cannot be opened.
    QCoro::Task<BoxDatabase> database();
    // One box of the store; fails with BoxStoreException, naming the file and the cause, when it
    // cannot be opened or the store has no box of that name.
    QCoro::Task<std::shared_ptr<Box>> box(QString name);

    // The adapters of the four stored record types, registered in their order.
    static std::shared_ptr<BoxAdapterRegistry> adapters();

Q_SIGNALS:
    // A damaged box file was set aside and the box started empty; the log holds the details.
    void boxSetAside(const QString& name);

private:
    QString directory_;
    std::shared_ptr<const BoxAdapterRegistry> registry_;
    QSet<QString> opening_;
    BoxDatabase boxes_;
};

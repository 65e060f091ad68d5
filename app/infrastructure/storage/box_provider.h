#pragma once

#include "infrastructure/storage/box.h"
#include "infrastructure/storage/platform_io_provider.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

// The opened boxes by name.
using BoxDatabase = QHash<QString, std::shared_ptr<Box>>;

// Opens the record store once per process, at its first use: registers the record adapters and
// opens the boxes "CreateRecord", "ScanRecord" and "QrBarcodeProduct" one after the other, off the
// UI thread. A box whose file is damaged is set aside, logged and opened empty, on its own.
// Requests that arrive while an opening is under way wait for it, looking again every 100 ms; a
// failed opening leaves the next request to try again.
class BoxProvider {
public:
    static inline const QString createRecordBox = QStringLiteral("CreateRecord");
    static inline const QString scanRecordBox = QStringLiteral("ScanRecord");
    static inline const QString productBox = QStringLiteral("QrBarcodeProduct");

    // The store's files lie in the folder; by default the app's own data folder.
    explicit BoxProvider(QString directory = PlatformIOProvider::defaultPath());

    // Fails with BoxStoreException, naming the cause, when the store cannot be opened.
    QCoro::Task<BoxDatabase> database();
    // One box of the store; fails when the store has no box of that name.
    QCoro::Task<std::shared_ptr<Box>> box(QString name);

    // The adapters of the four stored record types, registered in their order.
    static std::shared_ptr<BoxAdapterRegistry> adapters();

private:
    QCoro::Task<BoxDatabase> open() const;

    QString directory_;
    bool busy_ = false;
    std::optional<BoxDatabase> database_;
};

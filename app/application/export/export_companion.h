#pragma once

#include "application/history/selection_key.h"
#include "domain/export/export_service.h"

#include <memory>

class CreateRecordRepository;
class ScanRecordRepository;

// Reads the chosen records, in the order of their keys, and exports them. A record that can no
// longer be read fails the export before anything is written. Nothing is exported when the
// calling item is gone once the records are read. Each answers how the share sheet ended:
// dismissed when nothing was shared. `written`, when given, is called once the files are written,
// before the sheet opens.
class ExportCompanion {
public:
    ExportCompanion(std::shared_ptr<ExportService> exportService, std::shared_ptr<ScanRecordRepository> scans,
                    std::shared_ptr<CreateRecordRepository> creations);

    QCoro::Task<ShareOutcome> exportTxt(QPointer<QQuickItem> context, std::optional<QString> name,
                                        QList<SelectionKey> keys, ExportService::Written written = {});
    // The header row is the current locale's "Date", "Quantity", "Content" and "Type".
    QCoro::Task<ShareOutcome> exportCsv(QPointer<QQuickItem> context, std::optional<QString> name,
                                        QList<SelectionKey> keys, ExportService::Written written = {});
    QCoro::Task<ShareOutcome> exportImage(QPointer<QQuickItem> context, QList<SelectionKey> keys,
                                          ExportService::Written written = {});

private:
    // Scanned and memory-only keys from the scan store, the others from the create store.
    QCoro::Task<CodeObjectList> read(QList<SelectionKey> keys);

    std::shared_ptr<ExportService> exportService_;
    std::shared_ptr<ScanRecordRepository> scans_;
    std::shared_ptr<CreateRecordRepository> creations_;
};

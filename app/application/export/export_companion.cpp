/*
 * Reads the selected records and hands them to ExportService for text, CSV or image export. Each
 * export awaits read, which splits the keys between the scan and create repositories and then
 * restores the keys' order. The export then checks that the calling item still exists and passes
 * the records on to the service. The CSV export also builds the header row from the current
 * translations.
 */
#include "application/export/export_companion.h"

#include "domain/storage/create_record_repository.h"
#include "domain/storage/scan_record_repository.h"
#include "resources/l10n/s.h"

ExportCompanion::ExportCompanion(std::shared_ptr<ExportService> exportService,
                                 std::shared_ptr<ScanRecordRepository> scans,
                                 std::shared_ptr<CreateRecordRepository> creations)
    : exportService_(std::move(exportService)), scans_(std::move(scans)), creations_(std::move(creations)) {}

// Example: for the keys [scan A, created B, memory C], the scan store reads [A, C] and the create
// store reads [B]. The final loop then takes scans[0], creations[0] and scans[1], which gives A,
// B, C.
QCoro::Task<CodeObjectList> ExportCompanion::read(QList<SelectionKey> keys) {
    const auto fromScans = [](const SelectionKey& key) {
        return key.dataSource == CodeObjectDataSource::scanned || key.dataSource == CodeObjectDataSource::memory;
    };
    QList<Uuid> scanned;
    QList<Uuid> created;
    for (const SelectionKey& key : keys)
        (fromScans(key) ? scanned : created).append(key.id);
    // Each store reads its share in one go, off the window's thread where it can.
    CodeObjectList scans;
    // A store is queried only when it has keys, so a selection drawn from a single source makes
    // one read.
    if (!scanned.isEmpty())
        scans = co_await scans_->readByIds(std::move(scanned));
    CodeObjectList creations;
    if (!created.isEmpty())
        creations = co_await creations_->readByIds(std::move(created));
    CodeObjectList codes;
    // The result has one entry per key, so reserving keys.size() covers the whole list.
    codes.reserve(keys.size());
    qsizetype nextScan = 0;
    qsizetype nextCreation = 0;
    for (const SelectionKey& key : keys)
        codes << (fromScans(key) ? scans[nextScan++] : creations[nextCreation++]);
    co_return codes;
}

QCoro::Task<ShareOutcome> ExportCompanion::exportTxt(QPointer<QQuickItem> context, std::optional<QString> name,
                                                     QList<SelectionKey> keys, ExportService::Written written) {
    CodeObjectList codes = co_await read(std::move(keys));
    // A QPointer becomes null once its item is destroyed, which can happen while read is
    // suspended.
    if (!context)
        co_return ShareOutcome::dismissed;
    // Made before it is awaited: GCC 12 destroys a function argument inside a co_await expression twice.
    auto exporting = exportService_->exportTxt(context, std::move(codes), std::move(name), std::move(written));
    co_return co_await std::move(exporting);
}

QCoro::Task<ShareOutcome> ExportCompanion::exportCsv(QPointer<QQuickItem> context, std::optional<QString> name,
                                                     QList<SelectionKey> keys, ExportService::Written written) {
    CodeObjectList codes = co_await read(std::move(keys));
    if (!context)
        co_return ShareOutcome::dismissed;
    // The header is built at export time, so it follows the language that is current then.
    const auto s = S::current();
    QStringList header{s->csvDate(), s->csvQuantity(), s->csvContent(), s->csvType()};
    auto exporting =
        exportService_->exportCsv(context, std::move(codes), std::move(name), std::move(header), std::move(written));
    co_return co_await std::move(exporting);
}

QCoro::Task<ShareOutcome> ExportCompanion::exportImage(QPointer<QQuickItem> context, QList<SelectionKey> keys,
                                                       ExportService::Written written) {
    CodeObjectList codes = co_await read(std::move(keys));
    if (!context)
        co_return ShareOutcome::dismissed;
    auto exporting = exportService_->exportImage(context, std::move(codes), std::move(written));
    co_return co_await std::move(exporting);
}

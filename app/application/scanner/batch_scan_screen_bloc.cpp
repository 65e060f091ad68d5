/*
 * Handles batch-scan events over the in-memory scan store, which holds the current batch, and
 * turns its records into views with the memory data source. onEvent dispatches each event to its
 * matching on overload. Handlers read the current items from status_ and publish through
 * emitStatus. Saving copies the batch into the persisted scan store, and a product update looks
 * the barcode up again and rewrites its memory record.
 */
#include "application/scanner/batch_scan_screen_bloc.h"

#include "application/scanner/lookup_failure.h"
#include "application/scanner/stored_duplicate.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/errors/app_exception.h"
#include "core/errors/stack_trace.h"
#include "domain/analytics/error_log_service.h"
#include "domain/codes/barcode.h"
#include "domain/products/retrieve_product_from_barcode.h"
#include "domain/settings/get_user_config_service.h"
#include "domain/storage/scan_record_repository.h"
#include "ui/codes/view_code_object_factory.h"
#include "ui/products/view_barcode.h"

#include <algorithm>
#include <optional>

// Every collaborator is taken from the global locator when the bloc is built, so all must be
// registered first; the memory store is the one named inMemoryScanRecordRepository.
BatchScanScreenBloc::BatchScanScreenBloc()
    : Bloc(BatchScanScreenState::initial()),
      viewFactory_(ServiceLocator::instance().get<ViewCodeObjectFactory>()),
      scanRecords_(ServiceLocator::instance().get<ScanRecordRepository>()),
      memoryRecords_(ServiceLocator::instance().get<ScanRecordRepository>(QStringLiteral("inMemoryScanRecordRepository"))),
      userConfig_(ServiceLocator::instance().get<GetUserConfigService>()),
      errorLog_(ServiceLocator::instance().get<ErrorLogService>()),
      retrieveProduct_(ServiceLocator::instance().get<RetrieveProductFromBarcode>()) {}

QCoro::Task<> BatchScanScreenBloc::onEvent(BatchScanScreenEvent event) {
    // std::visit moves the held alternative into the on overload for its type, so each event type
    // needs one.
    co_await std::visit([this](auto& each) { return on(std::move(each)); }, event);
}

QCoro::Task<> BatchScanScreenBloc::on(BatchScanScreenLoadBatchScans) {
    co_await loadBatchScans();
}

QCoro::Task<> BatchScanScreenBloc::loadBatchScans() {
    BatchScanStatus::Items items;
    // The list is rebuilt from the whole memory store, not merged with the current items.
    const auto records = co_await memoryRecords_->readAll();
    for (const auto& record : records)
        items.append(viewFactory_->execute(record, CodeObjectDataSource::memory));
    emitStatus(BatchScanScreenState::itemsLoaded(BatchScanStatus(std::move(items))));
}

QCoro::Task<> BatchScanScreenBloc::on(BatchScanScreenRemoveItem event) {
    // The store is changed first, so if the delete throws, the shown list stays as it was.
    co_await memoryRecords_->deleteById(event.id);
    BatchScanStatus::Items items = status_.scanItems();
    items.removeIf([&](const auto& item) { return item->id() == event.id; });
    emitStatus(BatchScanScreenState::itemsLoaded(BatchScanStatus(std::move(items))));
}

QCoro::Task<> BatchScanScreenBloc::on(BatchScanScreenRemoveAll) {
    co_await memoryRecords_->deleteAll();
    emitStatus(BatchScanScreenState::itemsLoaded(BatchScanStatus()));
}

QCoro::Task<> BatchScanScreenBloc::on(BatchScanScreenSaveRecords) {
    auto records = co_await memoryRecords_->readAll();
    // Oldest first, so that the newest scan ends with the latest last-update date.
    std::reverse(records.begin(), records.end());
    // The history is read once; each save then goes to its top, as a new reading would give it.
    std::optional<QList<std::shared_ptr<const CodeObject>>> history;
    // Without a history, as when duplicates are allowed, each batch record is saved as scanned.
    if (userConfig_->isRecordEnabled() && !userConfig_->isDuplicateEnabled())
        history = co_await scanRecords_->readAll();
    for (const auto& record : records)
        co_await prepareAndSaveScanRecord(record, history);
    emitStatus(BatchScanScreenState::itemsSaved(status_));
}

QCoro::Task<> BatchScanScreenBloc::prepareAndSaveScanRecord(std::shared_ptr<const CodeObject> record,
                                                            std::optional<QList<std::shared_ptr<const CodeObject>>>& history) {
    // With recording off, nothing reaches the persisted store, yet itemsSaved is still emitted.
    if (!userConfig_->isRecordEnabled())
        co_return;
    std::shared_ptr<const CodeObject> toSave = record;
    if (history) {
        if (const auto found = storedDuplicate(*history, *record))
            toSave = found;
    }
    co_await scanRecords_->save(toSave, true);
    if (history) {
        // Example: a batch holds two scans of one code. If storedDuplicate matches the first save
        // for the second scan, that stored record is saved again and stays a single entry at the
        // top of the history.
        history->removeIf([&](const auto& stored) { return stored->id() == toSave->id(); });
        history->prepend(toSave);
    }
}

QCoro::Task<> BatchScanScreenBloc::on(BatchScanScreenUpdateBarcodeProduct event) {
    const auto& items = status_.scanItems();
    // An id that is not among the current items emits nothing.
    const auto match = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item->id() == event.id; });
    if (match == items.end())
        co_return;
    const std::shared_ptr<const ViewCodeObject> item = *match;
    const auto* barcodeView = dynamic_cast<const ViewBarcode*>(item.get());
    // Items that are not barcodes, or already carry their product, are reported complete without a
    // lookup.
    if (!barcodeView || barcodeView->isProductRetrieved()) {
        emitStatus(BatchScanScreenState::reloadedCompleteBarcodeProduct(status_, item));
        co_return;
    }
    emitStatus(BatchScanScreenState::reloadBarcodeProduct(status_, item->subtitle()));
    std::shared_ptr<const ViewCodeObject> toShow = item;
    ProductLookupOutcome lookup = ProductLookupOutcome::none;
    try {
        toShow = co_await refreshedProduct(event.id);
    } catch (const LoadCancelled&) {
        emitStatus(BatchScanScreenState::itemsLoaded(status_));
        co_return;
    } catch (...) {
        // Expected lookup failures are only turned into an outcome; any other failure is also
        // logged, without waiting. toShow keeps the unrefreshed item.
        if (!isExpectedLookupFailure(std::current_exception()))
            startDetached(errorLog_->logError(std::current_exception(), StackTrace::current()));
        lookup = lookupOutcomeOf(std::current_exception());
    }
    emitStatus(BatchScanScreenState::reloadedCompleteBarcodeProduct(status_, toShow, lookup));
}

QCoro::Task<std::shared_ptr<const ViewCodeObject>> BatchScanScreenBloc::refreshedProduct(Uuid id) {
    const auto record = co_await memoryRecords_->read(id);
    const auto barcode = std::dynamic_pointer_cast<const Barcode>(record);
    // This throw reaches the update handler's catch-all, which logs it unless it counts as
    // expected.
    if (!barcode)
        throw AppException(QStringLiteral("CodeObject is not Barcode"));
    const auto found = co_await productLookup_.run(retrieveProduct_->execute(barcode), retrieveProduct_);
    co_await memoryRecords_->save(found, true);
    // After the save, the whole list is reloaded from the memory store, so the refreshed record
    // appears among the items.
    co_await loadBatchScans();
    // The record lives in the memory store: the result screen looks for it there.
    co_return viewFactory_->execute(found, CodeObjectDataSource::memory);
}

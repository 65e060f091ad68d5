#pragma once

#include "application/scanner/batch_scan_screen_event.h"
#include "application/scanner/batch_scan_screen_state.h"
#include "application/state/bloc.h"
#include "core/async/cancellable_wait.h"

#include <QList>

#include <memory>
#include <optional>

class CodeObject;
class ErrorLogService;
class GetUserConfigService;
class RetrieveProductFromBarcode;
class ScanRecordRepository;
class ViewCodeObjectFactory;

// The batch list's rules: the collected codes from the memory store, their removal, a product
// lookup on demand and the saving of the whole batch into the history.
class BatchScanScreenBloc : public Bloc<BatchScanScreenEvent, BatchScanScreenState> {
    Q_OBJECT
public:
    // Takes its collaborators from the container.
    BatchScanScreenBloc();

    // Calls off a code's product lookup: the list stays as it was, and the late answer is neither
    // kept nor opened. False when no lookup runs.
    bool cancelProductLookup() { return productLookup_.cancel(); }

protected:
    QCoro::Task<> onEvent(BatchScanScreenEvent event) override;

private:
    QCoro::Task<> on(BatchScanScreenLoadBatchScans);
    QCoro::Task<> on(BatchScanScreenRemoveItem event);
    QCoro::Task<> on(BatchScanScreenRemoveAll);
    QCoro::Task<> on(BatchScanScreenSaveRecords);
    QCoro::Task<> on(BatchScanScreenUpdateBarcodeProduct event);

    QCoro::Task<> loadBatchScans();
    // With duplicates off, `history` holds the stored records, newest first, and is kept up to date.
    QCoro::Task<> prepareAndSaveScanRecord(std::shared_ptr<const CodeObject> record,
                                           std::optional<QList<std::shared_ptr<const CodeObject>>>& history);
    QCoro::Task<std::shared_ptr<const ViewCodeObject>> refreshedProduct(Uuid id);
    void emitStatus(BatchScanScreenState next) {
        status_ = next.status();
        emit(std::move(next));
    }

    std::shared_ptr<ViewCodeObjectFactory> viewFactory_;
    std::shared_ptr<ScanRecordRepository> scanRecords_;
    std::shared_ptr<ScanRecordRepository> memoryRecords_;
    std::shared_ptr<GetUserConfigService> userConfig_;
    std::shared_ptr<ErrorLogService> errorLog_;
    std::shared_ptr<RetrieveProductFromBarcode> retrieveProduct_;
    BatchScanStatus status_;
    CancellableWait productLookup_;
};

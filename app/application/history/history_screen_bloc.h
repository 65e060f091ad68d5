#pragma once

#include "application/history/history_screen_event.h"
#include "application/history/history_screen_state.h"
#include "application/state/bloc.h"
#include "core/async/cancellable_wait.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class CodeObject;
class CreateRecordRepository;
class ErrorLogService;
struct HistoryStoreFailures;
class LocalStorageService;
class MainScreenCubit;
class RetrieveProductFromBarcode;
class ScanRecordRepository;
class ViewCodeObjectFactory;

// The history's rules: reads both stores, keeps the records that pass the query in its order,
// and holds the selection and search modes. A load reads the stores in full, the stores reading and
// the view records being made on worker threads, so that the window goes on meanwhile; a changed query
// (search, filter, order) lists the records of the last read again, which the stores cannot have
// left behind: they change only through this holder or a screen it opens, which loads on return.
// The keeping and sorting run on a worker thread; a query superseded by a newer one queued
// meanwhile is dropped, so that keys typed quickly give one list, the latest query's.
// A store that cannot be read leaves the list with the other store's records; its first failure in
// the run is logged and announced once. A delete removes the records from the last read instead of
// reading the stores again; each store deletes its share in one go off the window's thread, and one
// that fails keeps its records listed, is logged and announced. A delete's end is told only once
// every store has answered: deleted when none failed.
class HistoryScreenBloc : public Bloc<HistoryScreenEvent, HistoryScreenState> {
public:
    static inline const QString filterKey = QStringLiteral("selected_history_filter");
    static inline const QString sortKey = QStringLiteral("selected_code_object_sort_type");

    struct Collaborators {
        std::shared_ptr<ScanRecordRepository> scans;
        std::shared_ptr<CreateRecordRepository> creations;
        std::shared_ptr<ViewCodeObjectFactory> viewFactory;
        std::shared_ptr<RetrieveProductFromBarcode> productLookup;
        std::shared_ptr<ErrorLogService> errorLog;
        std::shared_ptr<MainScreenCubit> mainScreen;
        std::shared_ptr<HistoryStoreFailures> failures;
    };

    // Starts loading with the default query at once.
    explicit HistoryScreenBloc(Collaborators collaborators);

    const HistoryStatus& status() const { return status_; }

    // Calls off a record's product refresh: the list stays as it was, and the late answer is
    // neither stored nor opened. False when no refresh runs.
    bool cancelProductLookup() { return productLookup_.cancel(); }

    // The search and the filter of the list.
    static bool applyFilters(const ViewCodeObject& record, const FilterData& filterData);
    // The stored filter and order, with an empty search.
    static FilterDataPtr getSavedFilterData(const LocalStorageService& storage);

protected:
    QCoro::Task<> onEvent(HistoryScreenEvent event) override;

private:
    using CodeObjectList = QList<std::shared_ptr<const CodeObject>>;
    // The records of both stores; `complete` when both could be read, so that an empty list means
    // empty stores; `noRoom` when each store not read failed for lack of room on the disk.
    struct AllRecords {
        ViewCodeObjectList views;
        bool complete = true;
        bool noRoom = false;
    };
    // One store's records, or none when it cannot be read, and whether the disk had no room for it.
    struct StoreRecords {
        std::optional<CodeObjectList> records;
        bool noRoom = false;
    };

    QCoro::Task<AllRecords> readAll();
    // Reads both stores into `read_` and the status's store flags.
    QCoro::Task<> readStores();
    // `reported` keeps a failure from being logged and announced again in this run.
    QCoro::Task<StoreRecords> readStore(QCoro::Task<CodeObjectList> reading, bool& reported);
    QCoro::Task<> load(FilterDataPtr query);
    // The load of a query event: from the stores when `fromStores` or nothing was read yet, else
    // from the last read; nothing changes when a newer query waits behind it.
    QCoro::Task<> loadQuery(FilterDataPtr query, bool fromStores);
    // The records of the last read that pass the query, in its order; computed on a worker thread.
    QCoro::Task<ViewCodeObjectList> listed(FilterDataPtr query) const;
    bool newerQueryQueued() const;
    QCoro::Task<> toggleFavorite(HistoryToggleFavorite event);
    QCoro::Task<> updateBarcodeProduct(Uuid id);
    // Deletes the keys' records store by store and takes those deleted out of the lists.
    QCoro::Task<> deleteKeys(QList<SelectionKey> keys);
    // Deletes the identifiers from the store; false, logged, when the store failed.
    template <class Store>
    QCoro::Task<bool> deleteFrom(Store& store, QList<Uuid> ids);
    QCoro::Task<> removeRecord(SelectionKey key);
    QCoro::Task<> removeSelectedRecords();
    void toggleSelector();
    void toggleRecord(const SelectionKey& key);
    void selectAll();
    void emitStatus(HistoryScreenState state);

    Collaborators c_;
    HistoryStatus status_;
    // The view records of both stores at their last read, scanned first.
    std::optional<ViewCodeObjectList> read_;
    // A store failed for the first time during the running event.
    bool announceFailure_ = false;
    // The running event's query gave way to a newer one: the event ends without a state.
    bool superseded_ = false;
    // How the running event's delete ended: told by the state the event ends in.
    enum class DeleteOutcome { none, deleted, failed };
    DeleteOutcome deleteOutcome_ = DeleteOutcome::none;
    // The first read was superseded by queries queued while it ran: the next load takes it.
    bool firstReadServesNext_ = false;
    CancellableWait productLookup_;
};

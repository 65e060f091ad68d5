#pragma once

#include "application/history/history_screen_event.h"
#include "application/history/history_screen_state.h"
#include "application/state/bloc.h"

#include <QCoro/QCoroTask>

#include <memory>

class CreateRecordRepository;
class ErrorLogService;
class LocalStorageService;
class MainScreenCubit;
class RetrieveProductFromBarcode;
class ScanRecordRepository;
class ViewCodeObjectFactory;

// The history's rules: reads both stores, keeps the records that pass the query in its order,
// and holds the selection and search modes. Each load reads the stores in full; nothing is cached.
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
    };

    // Starts loading with the default query at once.
    explicit HistoryScreenBloc(Collaborators collaborators);

    const HistoryStatus& status() const { return status_; }

    // The search and the filter of the list.
    static bool applyFilters(const ViewCodeObject& record, const FilterData& filterData);
    // The stored filter and order, with an empty search.
    static FilterDataPtr getSavedFilterData(const LocalStorageService& storage);

protected:
    QCoro::Task<> onEvent(HistoryScreenEvent event) override;

private:
    QCoro::Task<ViewCodeObjectList> readAll();
    QCoro::Task<> load(FilterDataPtr query);
    QCoro::Task<> toggleFavorite(HistoryToggleFavorite event);
    QCoro::Task<> updateBarcodeProduct(Uuid id);
    QCoro::Task<> deleteKeys(QList<SelectionKey> keys);
    QCoro::Task<> removeRecord(SelectionKey key);
    QCoro::Task<> removeSelectedRecords();
    void toggleSelector();
    void toggleRecord(const SelectionKey& key);
    void selectAll();
    void emitStatus(HistoryScreenState state);

    Collaborators c_;
    HistoryStatus status_;
};

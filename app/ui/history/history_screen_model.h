#pragma once

#include "application/history/history_screen_bloc.h"
#include "core/values/value.h"
#include "domain/ads/interstitial_ad_source.h"
#include "ui/history/history_records_model.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <memory>

class AdLoadService;
class AnalyticsService;
class AppRouter;
class HapticFeedback;
class LocalStorageService;
class MainScreenCubit;

// The history screen's view model: shows the state holder's current state to QML and turns the
// user's actions into its events, with the analytics, preferences, sheets and navigation that go
// with each. A new state holder per screen.
class HistoryScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool dbIsEmpty READ dbIsEmpty NOTIFY changed)
    Q_PROPERTY(bool isSelectActive READ isSelectActive NOTIFY changed)
    Q_PROPERTY(bool isSearchActive READ isSearchActive NOTIFY changed)
    Q_PROPERTY(int recordCount READ recordCount NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY changed)
    Q_PROPERTY(int filterType READ filterType NOTIFY changed)
    Q_PROPERTY(int storedSortType READ storedSortType NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
    Q_PROPERTY(QString emptyStateType READ emptyStateType NOTIFY changed)
    // Records are listed while a store could not be read: some are missing from the list.
    Q_PROPERTY(bool someRecordsUnread READ someRecordsUnread NOTIFY changed)
    // The stores not read failed because the disk had no room to open them.
    Q_PROPERTY(bool storeNoRoom READ storeNoRoom NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* records READ records CONSTANT)

public:
    struct Collaborators {
        std::shared_ptr<HistoryScreenBloc> bloc;
        std::shared_ptr<LocalStorageService> storage;
        std::shared_ptr<AnalyticsService> analytics;
        std::shared_ptr<AdLoadService> ads;
        std::shared_ptr<MainScreenCubit> mainScreen;
        std::shared_ptr<HapticFeedback> haptics;
    };

    // Over the container's services and the process-wide router.
    explicit HistoryScreenModel(QObject* parent = nullptr);
    HistoryScreenModel(Collaborators collaborators, AppRouter& router, QObject* parent = nullptr);
    ~HistoryScreenModel() override;

    HistoryScreenBloc& bloc() const { return *c_.bloc; }
    // Whether the selection holds every listed record.
    static bool everyRecordSelected(const HistoryStatus& status);

    bool loaded() const { return c_.bloc->state().hasRecords(); }
    bool dbIsEmpty() const { return status().dbIsEmpty; }
    bool isSelectActive() const { return status().isSelectActive; }
    bool isSearchActive() const { return status().isSearchActive; }
    int recordCount() const { return static_cast<int>(status().records.size()); }
    int selectedCount() const { return static_cast<int>(status().selectedRecordsList.size()); }
    bool allSelected() const { return allSelected_; }
    int filterType() const { return static_cast<int>(status().activeFilters->filterType); }
    int storedSortType() const;
    QString searchText() const { return status().activeFilters->searchText; }
    QString emptyStateType() const;
    bool someRecordsUnread() const { return status().storeUnreadable && recordCount() > 0; }
    bool storeNoRoom() const { return status().storeUnreadable && status().storeNoRoom; }
    QAbstractItemModel* records() { return &records_; }

    Q_INVOKABLE void chooseFilter(int filter);
    // Whether the sort sheet may open: only over a list with records.
    Q_INVOKABLE bool requestSort() const { return recordCount() > 0; }
    Q_INVOKABLE void chooseSort(int sort);
    Q_INVOKABLE void toggleSearch();
    Q_INVOKABLE void changeSearch(const QString& text);
    Q_INVOKABLE void cancelSearch();
    Q_INVOKABLE void tapSelect();
    Q_INVOKABLE void tapSelectAll();
    Q_INVOKABLE void tapDone();
    // A tap selects in selection mode and opens the record otherwise; a long press starts selecting.
    Q_INVOKABLE void tapRow(int row, QQuickItem* context);
    Q_INVOKABLE void longPressRow(int row);
    Q_INVOKABLE void rowOptions(int row, QQuickItem* context);
    Q_INVOKABLE void toggleFavorite(int row);
    // Asks the screen for the delete confirmation of one row, or of the selection with row -1.
    Q_INVOKABLE void requestDelete(int row);
    Q_INVOKABLE void answerDelete(int row, bool deleted);
    Q_INVOKABLE void exportSelection(QQuickItem* context);
    Q_INVOKABLE void tapScan();
    Q_INVOKABLE void tapCreate();

Q_SIGNALS:
    void changed();
    void deleteConfirmationRequested(int row);

private:
    const HistoryStatus& status() const { return c_.bloc->status(); }
    std::shared_ptr<const ViewCodeObject> recordAt(int row) const;
    void add(HistoryScreenEvent event) { c_.bloc->add(std::move(event)); }
    // A delete, whose toast shows once the stores have removed its records.
    void remove(HistoryScreenEvent event, QString toast);
    void updateFilters(const FilterData::Changes& changes);
    // Stores the chosen filter or order and, once it is stored, applies it.
    static QCoro::Task<> storeThenApply(QPointer<HistoryScreenModel> self, QString key, QString storedText,
                                        FilterData::Changes changes);
    void log(const QString& name, std::optional<ValueMap> parameters = std::nullopt) const;
    void onState();
    // `lookup`: how the product refresh just before ended.
    QCoro::Task<> openResult(std::shared_ptr<const ViewCodeObject> view, InterstitialAdSource placement,
                             bool reloadOnReturn, ProductLookupOutcome lookup = ProductLookupOutcome::none);
    QCoro::Task<> pushResult(std::shared_ptr<const ViewCodeObject> view, bool reloadOnReturn,
                             ProductLookupOutcome lookup);

    Collaborators c_;
    AppRouter& router_;
    HistoryRecordsModel records_;
    bool leavingSelection_ = false;
    // Worked out once a state, for the app bar reads it at every change.
    bool allSelected_ = true;
    // The loader is up over a delete of the selection.
    bool deleting_ = false;
    // The toasts of the deletes asked for and not yet ended, in the order the state holder ends them.
    QList<QString> deleteToasts_;
};

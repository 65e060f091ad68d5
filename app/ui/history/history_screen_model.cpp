/*
 * Drives the history screen from one HistoryScreenBloc per screen. Every state the bloc emits runs
 * onState, which refreshes the row model and the cached all-selected flag, leaves selection mode
 * when the store empties, handles the loading overlay and toasts, and emits changed so QML rereads
 * the properties. User actions become bloc events through add, most with an analytics event
 * logged. Filter and order choices are stored before they are applied. Deletes queue a toast that
 * onState shows when the delete ends. Opening a record shows an interstitial first, then pushes
 * the result route.
 */
#include "ui/history/history_screen_model.h"

#include "application/history/empty_state_type.h"
#include "application/shell/main_screen_cubit.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "domain/ads/ad_load_service.h"
#include "domain/analytics/analytics_service.h"
#include "domain/preferences/local_storage_service.h"
#include "platform/haptics/haptic_feedback.h"
#include "resources/l10n/s.h"
#include "ui/ads/interstitial_then.h"
#include "ui/codes/view_code_object.h"
#include "ui/export/code_object_options_modal.h"
#include "ui/products/view_barcode.h"
#include "ui/result/code_result_params.h"
#include "ui/shell/app_router.h"
#include "ui/utilities/preference_save_notice.h"
#include "ui/widgets/common_loading_overlay.h"
#include "ui/widgets/toast_presenter.h"

#include <QSet>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// Event names and keys shared by the selection, side-menu and delete-answer handlers below.
const QString selectCodesEvent = QStringLiteral("select_codes_history");
const QString numberSelectedKey = QStringLiteral("number_selected_codes_history");
const QString selectedActionKey = QStringLiteral("selected_codes_history_action");
const QString sideMenuEvent = QStringLiteral("select_side_menu_history_option");
const QString sideMenuKey = QStringLiteral("history_side_menu_selected_option");
const QString deleteAnswerEvent = QStringLiteral("answer_modal_delete_code_history");
const QString deleteAnswerKey = QStringLiteral("answer_history_delete_code_modal");

// The label logged for the answer to the delete confirmation.
QString answerText(bool deleted) {
    return deleted ? QStringLiteral("Yes, delete") : QStringLiteral("Cancel");
}

// Any record that was not created is logged as scanned.
QString originText(const ViewCodeObject& record) {
    return record.dataSource() == CodeObjectDataSource::created ? QStringLiteral("Created")
                                                                : QStringLiteral("Scanned");
}

// The same id-and-store pair that the selection list holds.
SelectionKey keyOf(const ViewCodeObject& record) {
    return SelectionKey{record.id(), record.dataSource()};
}

}  // namespace

// Resolves all six collaborators from the service locator at the moment QML creates the model.
HistoryScreenModel::HistoryScreenModel(QObject* parent)
    : HistoryScreenModel(
          Collaborators{ServiceLocator::instance().get<HistoryScreenBloc>(),
                        ServiceLocator::instance().get<LocalStorageService>(),
                        ServiceLocator::instance().get<AnalyticsService>(),
                        ServiceLocator::instance().get<AdLoadService>(),
                        ServiceLocator::instance().get<MainScreenCubit>(),
                        ServiceLocator::instance().get<HapticFeedback>()},
          AppRouter::instance(), parent) {}

HistoryScreenModel::HistoryScreenModel(Collaborators collaborators, AppRouter& router, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)), router_(router) {
    // Connected before the first read and the first load, so no state emitted by the load is
    // missed.
    connect(c_.bloc.get(), &StateHolder::stateChanged, this, &HistoryScreenModel::onState);
    // The overlay's cancel action calls off the bloc's product lookup.
    CommonLoadingOverlay::instance().callOffWith(this, [bloc = c_.bloc] { return bloc->cancelProductLookup(); });
    // The state holder is new with the screen; its default load may have ended already.
    onState();
    // Loads with the saved filter and order, not the defaults.
    add(HistoryScreenLoadRecords{HistoryScreenBloc::getSavedFilterData(*c_.storage)});
}

HistoryScreenModel::~HistoryScreenModel() {
    // An overlay this model showed for a running delete would otherwise stay up after the screen
    // goes.
    if (deleting_)
        CommonLoadingOverlay::instance().hide();
    c_.bloc->close();
    if (c_.bloc->isIdle())
        return;
    // The running event still uses the state holder: it goes when that event has ended.
    auto* timer = new QTimer();
    // The timer has no parent, and its lambda holds a copy of the bloc's shared pointer. Polling
    // every 10 ms, the timer deletes itself once the bloc is idle, which drops that copy and
    // releases the bloc.
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, bloc = c_.bloc] {
        if (bloc->isIdle())
            timer->deleteLater();
    });
    timer->start();
}

bool HistoryScreenModel::everyRecordSelected(const HistoryStatus& status) {
    // Fewer selected keys than listed records cannot cover them all. An empty list counts as all
    // selected.
    if (status.selectedRecordsList.size() < status.records.size())
        return false;
    // A selection at least as large may still miss a listed record, so each record is looked up by
    // key.
    const QSet<SelectionKey> selected(status.selectedRecordsList.cbegin(), status.selectedRecordsList.cend());
    return std::all_of(status.records.cbegin(), status.records.cend(),
                       [&selected](const auto& record) { return selected.contains(keyOf(*record)); });
}

int HistoryScreenModel::storedSortType() const {
    // Read from storage rather than the listed filters, so the sort sheet marks the saved order.
    return static_cast<int>(HistoryScreenBloc::getSavedFilterData(*c_.storage)->sortType);
}

QString HistoryScreenModel::emptyStateType() const {
    return EmptyStateTypes::name(EmptyStateTypes::of(status()));
}

// Negative or past-the-end rows give null, which every row handler checks first.
std::shared_ptr<const ViewCodeObject> HistoryScreenModel::recordAt(int row) const {
    return row >= 0 && row < status().records.size() ? status().records[row] : nullptr;
}

void HistoryScreenModel::log(const QString& name, std::optional<ValueMap> parameters) const {
    // Not awaited, so logging does not hold up the action.
    startDetached(c_.analytics->logEvent(name, std::move(parameters)));
}

void HistoryScreenModel::updateFilters(const FilterData::Changes& changes) {
    // The changes are merged into the listed filters, so a search change keeps the filter and
    // order.
    add(HistoryScreenUpdateFilters{{status().activeFilters->copyWith(changes)}});
}

void HistoryScreenModel::onState() {
    const HistoryScreenState& state = c_.bloc->state();
    // Until the first records arrive, nothing is updated and changed is not emitted, so loaded
    // stays false.
    if (!state.hasRecords())
        return;
    // Rows are updated before allSelected_ and changed, so QML rereads both against the new list.
    records_.setStatus(state.status());
    allSelected_ = everyRecordSelected(state.status());
    // Emptying the store in selection mode, for example by deleting every record, leaves selection
    // only once. The flag blocks a repeat toggle from further states that arrive before
    // isSelectActive turns false, and it is cleared when that happens.
    if (state.status().isSelectActive && state.status().dbIsEmpty && !leavingSelection_) {
        leavingSelection_ = true;
        add(HistoryScreenToggleSelector{});
        c_.mainScreen->toggleTabBar();
    } else if (!state.status().isSelectActive) {
        leavingSelection_ = false;
    }
    // A product lookup shows a cancellable loader with the state's text. When the lookup
    // completes, the result opens without a reload on return, carrying how the lookup ended.
    if (state.kind() == HistoryScreenState::Kind::reloadBarcodeProduct) {
        CommonLoadingOverlay::instance().showCancellableProductLoad(state.text());
    } else if (state.kind() == HistoryScreenState::Kind::reloadedCompleteBarcodeProduct) {
        CommonLoadingOverlay::instance().hide();
        startDetached(openResult(state.view(), InterstitialAdSource::scanned_history, false, state.lookup()));
    } else if (state.kind() == HistoryScreenState::Kind::storeUnavailable) {
        ToastPresenter::instance().showToast(S::current()->somethingWrongHappened(), true, true);
    }
    if (state.kind() == HistoryScreenState::Kind::deletingRecords) {
        deleting_ = true;
        CommonLoadingOverlay::instance().show();
    } else if (std::exchange(deleting_, false)) {
        CommonLoadingOverlay::instance().hide();
    }
    // A delete is told once its stores have answered: what it removed, or that a store failed.
    if (state.kind() == HistoryScreenState::Kind::recordsDeleted ||
        state.kind() == HistoryScreenState::Kind::deleteFailed) {
        // Each finished or failed delete consumes one queued toast, keeping the queue in step with
        // the deletes. A failure drops its text in favour of the error toast.
        const QString deleted = deleteToasts_.isEmpty() ? QString() : deleteToasts_.takeFirst();
        if (state.kind() == HistoryScreenState::Kind::deleteFailed)
            ToastPresenter::instance().showToast(S::current()->somethingWrongHappened(), true, true);
        else if (!deleted.isEmpty())
            ToastPresenter::instance().showToast(deleted);
    }
    // Emitted last, once records_ and allSelected_ match the new state.
    Q_EMIT changed();
}

void HistoryScreenModel::chooseFilter(int filter) {
    // The range check also guards the origins array below.
    if (filter < 0 || filter >= static_cast<int>(FilterTypesNames::values.size()))
        return;
    const auto type = static_cast<FilterTypes>(filter);
    static const QString origins[] = {QStringLiteral("All"), QStringLiteral("Scanned"), QStringLiteral("Created"),
                                      QStringLiteral("Favorite")};
    // The label is picked by position; for example, filter 2 logs Created.
    log(QStringLiteral("tap_origin"), ValueMap{{QStringLiteral("origin_filter"), origins[filter]}});
    startDetached(storeThenApply(this, HistoryScreenBloc::filterKey, FilterTypesNames::storedText(type),
                                 {.filterType = type}));
}

void HistoryScreenModel::chooseSort(int sort) {
    if (sort < 0 || sort >= static_cast<int>(CodeObjectSortTypes::values.size()))
        return;
    const auto type = static_cast<CodeObjectSortType>(sort);
    // Stored under the sort key, then applied as a change of the order alone.
    startDetached(storeThenApply(this, HistoryScreenBloc::sortKey, CodeObjectSortTypes::storedText(type),
                                 {.sortType = type}));
}

QCoro::Task<> HistoryScreenModel::storeThenApply(QPointer<HistoryScreenModel> self, QString key, QString storedText,
                                                 FilterData::Changes changes) {
    // A choice that was not stored would come back changed at the next visit.
    const bool saved = co_await PreferenceSaveNotice::saved(self->c_.storage->write(std::move(key), storedText));
    // The model may be gone by the time the write ends, and a failed write leaves the list as it
    // was.
    if (saved && self)
        self->updateFilters(changes);
}

void HistoryScreenModel::toggleSearch() {
    add(HistoryScreenToggleSearch{});
}

void HistoryScreenModel::changeSearch(const QString& text) {
    // Each text change is another query, which the row model announces with anotherQueryListed.
    updateFilters({.searchText = text});
}

void HistoryScreenModel::cancelSearch() {
    // The text is cleared before the search closes, so the list returns to the unsearched records.
    changeSearch(QString());
    add(HistoryScreenToggleSearch{});
}

void HistoryScreenModel::tapSelect() {
    // Selection mode does not start over an empty list.
    if (status().records.isEmpty())
        return;
    // The selector and the tab bar are toggled together here, in tapDone, in longPressRow and in
    // onState, which keeps the two in step.
    add(HistoryScreenToggleSelector{});
    c_.mainScreen->toggleTabBar();
}

void HistoryScreenModel::tapSelectAll() {
    if (allSelected()) {
        log(QStringLiteral("deselect_all_codes_history"));
        add(HistoryScreenEmptySelectedRecords{});
    } else {
        log(QStringLiteral("select_all_codes_history"));
        add(HistoryScreenSelectAllRecords{});
    }
}

void HistoryScreenModel::tapDone() {
    // Logged with the selection size at the moment of the tap.
    log(selectCodesEvent,
        ValueMap{{numberSelectedKey, selectedCount()}, {selectedActionKey, QStringLiteral("accept")}});
    add(HistoryScreenToggleSelector{});
    c_.mainScreen->toggleTabBar();
}

void HistoryScreenModel::tapRow(int row, QQuickItem*) {
    const auto record = recordAt(row);
    if (!record)
        return;
    // In selection mode, a tap only toggles the record.
    if (status().isSelectActive) {
        add(HistoryScreenToggleRecord{keyOf(*record)});
        return;
    }
    log(QStringLiteral("open_code_from_history"), ValueMap{{QStringLiteral("origin"), originText(*record)}});
    // Only scanned barcodes have a product to look up; a created one is opened as it is.
    const auto* barcode = dynamic_cast<const ViewBarcode*>(record.get());
    // The end state of the lookup makes onState open the result, so nothing opens here.
    if (barcode && record->dataSource() != CodeObjectDataSource::created && !barcode->isProductRetrieved()) {
        add(HistoryScreenUpdateBarcodeProduct{record->id()});
        return;
    }
    // Opened after an interstitial chosen by the record's origin, with the list reloaded on
    // return.
    const auto placement = record->dataSource() == CodeObjectDataSource::created ? InterstitialAdSource::created_history
                                                                                 : InterstitialAdSource::scanned_history;
    startDetached(openResult(record, placement, true));
}

void HistoryScreenModel::longPressRow(int row) {
    const auto record = recordAt(row);
    // A long press does nothing during selection; otherwise it starts selection with this record.
    if (!record || status().isSelectActive)
        return;
    add(HistoryScreenToggleRecord{keyOf(*record)});
    c_.mainScreen->toggleTabBar();
}

void HistoryScreenModel::rowOptions(int row, QQuickItem* context) {
    const auto record = recordAt(row);
    if (!record)
        return;
    const SelectionKey key = keyOf(*record);
    // The callbacks hold a guarded pointer and their own copy of the analytics service, because
    // the sheet may answer after the model is gone.
    QPointer<HistoryScreenModel> self(this);
    const auto analytics = c_.analytics;
    const auto sideMenu = [analytics](const QString& option) {
        startDetached(analytics->logEvent(sideMenuEvent, ValueMap{{sideMenuKey, option}}));
    };
    CodeObjectOptionsModal::Options options;
    options.onDeleteResponse = [self, analytics, key](bool deleted) {
        startDetached(analytics->logEvent(deleteAnswerEvent, ValueMap{{deleteAnswerKey, answerText(deleted)}}));
        // A removal confirmed here goes through remove, so its toast waits in the queue like any
        // other.
        if (deleted && self)
            self->remove(HistoryScreenRemoveRecord{key}, S::current()->codeDeletedFromHistory());
    };
    options.onNoAction = [sideMenu] { sideMenu(QStringLiteral("Close menu")); };
    options.onTapDelete = [sideMenu] { sideMenu(QStringLiteral("Delete")); };
    options.ratingMoment = RatingMoment::after_share;
    CodeObjectOptionsModal::show(
        context, DeleteModalSource::history, [sideMenu](ShareFormats) { sideMenu(QStringLiteral("Export")); },
        {key}, record->subtitle(), true, std::move(options));
}

void HistoryScreenModel::toggleFavorite(int row) {
    const auto record = recordAt(row);
    if (!record)
        return;
    // Only marking as favourite is logged, not unmarking.
    if (!record->isFavorite())
        log(QStringLiteral("mark_as_favorite"), ValueMap{{QStringLiteral("favorite_screen"), QStringLiteral("History")}});
    c_.haptics->mediumImpact();
    // The event carries the new value, the inverse of the one shown.
    add(HistoryToggleFavorite{record->id(), !record->isFavorite(), record->dataSource()});
}

void HistoryScreenModel::requestDelete(int row) {
    // Row -1 stands for the selection, whose size is logged with the delete action.
    if (row < 0)
        log(selectCodesEvent,
            ValueMap{{numberSelectedKey, selectedCount()}, {selectedActionKey, QStringLiteral("delete")}});
    c_.haptics->heavyImpact();
    // QML shows the confirmation and answers through answerDelete with the same row.
    Q_EMIT deleteConfirmationRequested(row);
}

void HistoryScreenModel::answerDelete(int row, bool deleted) {
    // Both answers are logged, a cancel included.
    log(deleteAnswerEvent, ValueMap{{deleteAnswerKey, answerText(deleted)}});
    if (!deleted)
        return;
    if (row < 0) {
        remove(HistoryScreenRemoveSelectedRecords{}, S::current()->codesDeletedFromHistory());
    } else if (const auto record = recordAt(row)) {
        remove(HistoryScreenRemoveRecord{keyOf(*record)}, S::current()->codesDeletedFromHistory());
    }
}

void HistoryScreenModel::remove(HistoryScreenEvent event, QString toast) {
    // The toast is queued before the event is added, so it is already waiting whenever the
    // delete's end state arrives.
    deleteToasts_.append(std::move(toast));
    add(std::move(event));
}

void HistoryScreenModel::exportSelection(QQuickItem* context) {
    const QList<SelectionKey> keys = status().selectedRecordsList;
    if (keys.isEmpty())
        return;
    QString title = S::current()->exportMultipleCodes(static_cast<int>(keys.size()));
    // A single selected record is titled by its subtitle when it is listed; otherwise the count
    // title stays.
    if (keys.size() == 1) {
        for (const auto& record : status().records) {
            if (keyOf(*record) == keys.first())
                title = record->subtitle();
        }
    }
    const auto analytics = c_.analytics;
    const int count = static_cast<int>(keys.size());
    CodeObjectOptionsModal::Options options;
    // These callbacks keep only the analytics service and the count, never the model.
    options.onNoAction = [analytics, count] {
        startDetached(analytics->logEvent(
            selectCodesEvent, ValueMap{{numberSelectedKey, count}, {selectedActionKey, QStringLiteral("close menu")}}));
    };
    CodeObjectOptionsModal::show(
        context, DeleteModalSource::history,
        [analytics, count](ShareFormats format) {
            startDetached(analytics->logEvent(
                selectCodesEvent,
                ValueMap{{numberSelectedKey, count}, {selectedActionKey, ShareFormatsNames::name(format)}}));
        },
        keys, title, false, std::move(options));
}

void HistoryScreenModel::tapScan() {
    c_.mainScreen->setScreen(TabScreen::camera);
}

void HistoryScreenModel::tapCreate() {
    // The label tells which button led here: the one on the empty-store screen, or the one shown
    // when no codes were created yet.
    log(QStringLiteral("tap_create_from_history"),
        ValueMap{{QStringLiteral("create_buttons_from_history"),
                  dbIsEmpty() ? QStringLiteral("Empty screen button") : QStringLiteral("No codes created yet button")}});
    c_.mainScreen->setScreen(TabScreen::createCodes);
}

QCoro::Task<> HistoryScreenModel::openResult(std::shared_ptr<const ViewCodeObject> view,
                                             InterstitialAdSource placement, bool reloadOnReturn,
                                             ProductLookupOutcome lookup) {
    QPointer<HistoryScreenModel> self(this);
    // Run by the interstitial afterwards, and pushes the result only if the model still exists.
    const auto next = [self, view, reloadOnReturn, lookup] {
        if (self)
            startDetached(self->pushResult(view, reloadOnReturn, lookup));
    };
    co_await showInterstitialThen(c_.ads, placement, next);
}

QCoro::Task<> HistoryScreenModel::pushResult(std::shared_ptr<const ViewCodeObject> view, bool reloadOnReturn,
                                             ProductLookupOutcome lookup) {
    QPointer<HistoryScreenModel> self(this);
    CodeResultParams params;
    params.codeObjectView = view;
    params.dataSource = view->dataSource();
    params.productLookup = lookup;
    // Scan again switches to the camera tab and closes the result route.
    params.onScanAgain = [mainScreen = c_.mainScreen, router = &router_] {
        mainScreen->setScreen(TabScreen::camera);
        router->pop();
    };
    // A product update on the result screen reloads the list with the default filters.
    params.onProductUpdated = [self] {
        if (self)
            self->add(HistoryScreenLoadRecords{FilterData::defaults()});
    };
    co_await router_.push(QStringLiteral("/code-result"), QVariant::fromValue(params));
    // Resumes once the push has completed, by which time the model may be gone.
    if (!self)
        co_return;
    log(QStringLiteral("exit_screen_results"));
    // Only a result opened from a row reloads on return; one opened after a product lookup does
    // not.
    if (reloadOnReturn)
        add(HistoryScreenLoadRecords{HistoryScreenBloc::getSavedFilterData(*c_.storage)});
}

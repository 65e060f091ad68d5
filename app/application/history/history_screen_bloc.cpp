/*
 * Drives the history list. onEvent runs the handler for each event, then emits one closing state
 * built from status_, unless a newer query superseded it. Loads read both stores into read_ as
 * view records, and every query lists from read_ on a worker thread through applyFilters and
 * sortRecords. Favorites, deletes and product refreshes edit status_.records and read_ in place
 * instead of reading again. The flags superseded_, announceFailure_, deleteOutcome_ and
 * firstReadServesNext_ carry facts from a handler to onEvent's tail or to the next event.
 */
#include "application/history/history_screen_bloc.h"

#include "application/history/history_store_failures.h"
#include "application/scanner/lookup_failure.h"
#include "application/shell/main_screen_cubit.h"
#include "core/async/run_in_background.h"
#include "domain/analytics/error_log_service.h"
#include "domain/codes/barcode.h"
#include "domain/preferences/local_storage_service.h"
#include "domain/products/product.h"
#include "domain/products/retrieve_product_from_barcode.h"
#include "domain/storage/create_record_repository.h"
#include "domain/storage/scan_record_repository.h"
#include "infrastructure/storage/box_store_exception.h"
#include "ui/codes/view_build_context.h"
#include "ui/codes/view_code_object.h"
#include "ui/codes/view_code_object_factory.h"
#include "ui/products/view_barcode_product.h"

#include <QSet>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// The usual overload-set idiom: one callable whose operator() set is the union of the lambdas',
// used for std::visit over the event variant.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

// Null for records that are not product views; callers branch on that.
const ViewBarcodeProduct* asProduct(const ViewCodeObject& record) {
    return dynamic_cast<const ViewBarcodeProduct*>(&record);
}

// The product name when a product record has one, else the display title.
const QString& sortKeyOf(const ViewCodeObject& record) {
    if (const auto* product = asProduct(record); product && product->productName())
        return *product->productName();
    return record.subtitle();
}

// Stable: records of the same time or title keep the order they were read in, so every list of a
// query keeps them in one order and the list view can keep its current row through a search.
void sortRecords(ViewCodeObjectList& records, CodeObjectSortType sortType) {
    // Times compare as milliseconds since the epoch. Equal times keep read order, in which scanned
    // records come before created ones.
    if (sortType == CodeObjectSortType::createdDesc || sortType == CodeObjectSortType::createdAsc) {
        const bool newestFirst = sortType == CodeObjectSortType::createdDesc;
        std::stable_sort(records.begin(), records.end(), [newestFirst](const auto& a, const auto& b) {
            const qint64 left = a->creationDate().millisecondsSinceEpoch();
            const qint64 right = b->creationDate().millisecondsSinceEpoch();
            // Example: times 5 and 9 under createdDesc. Comparing the 9-record with the 5-record
            // checks 5 < 9, which is true, so the 9-record comes first.
            return newestFirst ? right < left : left < right;
        });
        return;
    }
    // Each key folded once, then compared by code unit.
    struct Keyed {
        QString key;
        std::shared_ptr<const ViewCodeObject> record;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(records.size());
    // Keys are built in the list's own order, so the stable sort keeps that order among equal
    // keys.
    for (const auto& record : records)
        keyed.push_back({sortKeyOf(*record).toLower(), record});
    const bool ascending = sortType == CodeObjectSortType::titleAsc;
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const Keyed& a, const Keyed& b) {
        // QString's < compares UTF-16 code units, so after lowercasing "apple" sorts before
        // "Banana". Descending swaps the arguments rather than negating the result, because
        // negating would make equal keys compare true and break the sort's ordering rule.
        return ascending ? a.key < b.key : b.key < a.key;
    });
    // records and keyed hold the same count, so each index maps one to one.
    for (qsizetype i = 0; i < records.size(); ++i)
        records[i] = std::move(keyed[static_cast<size_t>(i)].record);
}

// Link titles write each "/" as the big solidus; a search finds them with either.
QString searchable(const QString& text) {
    // Applied to both the search and the record text, so matching ignores case and either slash
    // form matches the other.
    return text.toLower().replace(QChar(0x29F8), QLatin1Char('/'));
}

// Whether a store could not be opened because the disk had no room for its files.
bool lackedRoom(const std::exception_ptr& failure) {
    // Rethrowing is how an exception_ptr's type is inspected. Any other exception, or a
    // BoxStoreException not about room, counts as not lacking room.
    try {
        std::rethrow_exception(failure);
    } catch (const BoxStoreException& error) {
        return error.noRoom();
    } catch (...) {
        return false;
    }
}

// One key per listed record, in list order. Each key pairs identifier with source, matching how
// deletes split records by store.
QList<SelectionKey> keysOf(const ViewCodeObjectList& records) {
    QList<SelectionKey> keys;
    keys.reserve(records.size());
    for (const auto& record : records)
        keys.append({record->id(), record->dataSource()});
    return keys;
}

}  // namespace

// Queues a HistoryScreenLoadRecords, which loadQuery handles with fromStores true, so the first
// event reads both stores. A screen that queues its saved query meanwhile takes over that first
// read.
HistoryScreenBloc::HistoryScreenBloc(Collaborators collaborators)
    : Bloc(HistoryScreenState::initial()), c_(std::move(collaborators)) {
    add(HistoryScreenLoadRecords{FilterData::defaults()});
}

// The search check runs first, then the filter, and a record must pass both. Example: search
// "milk" with the favorites filter keeps a product named "Oat Milk" only when it is a favorite.
bool HistoryScreenBloc::applyFilters(const ViewCodeObject& record, const FilterData& filterData) {
    // Every text holds the empty search: no record's text is folded for it.
    if (!filterData.searchText.isEmpty()) {
        const QString search = searchable(filterData.searchText);
        if (const auto* product = asProduct(record)) {
            if (product->productName() && !searchable(*product->productName()).contains(search))
                return false;
        } else if (!searchable(record.subtitle()).contains(search)) {
            return false;
        }
    }
    // Source decides scanned and created; favorites ignores the source.
    switch (filterData.filterType) {
    case FilterTypes::all:
        return true;
    case FilterTypes::scanned:
        return record.dataSource() == CodeObjectDataSource::scanned;
    case FilterTypes::created:
        return record.dataSource() == CodeObjectDataSource::created;
    case FilterTypes::favorites:
        return record.isFavorite();
    }
    return true;
}

// The search is never restored: each saved query starts with empty search text.
FilterDataPtr HistoryScreenBloc::getSavedFilterData(const LocalStorageService& storage) {
    return std::make_shared<const FilterData>(
        FilterData{FilterTypesNames::fromStoredText(storage.readString(filterKey).value_or(QString())),
                   CodeObjectSortTypes::fromStoredText(storage.readString(sortKey).value_or(QString())), QString()});
}

// Runs the handler for the event's alternative. Unless a query was superseded, it then emits one
// closing state: a delete's outcome first, else storeUnavailable when a store failed for the first
// time, else recordsLoaded. toggleFavorite and updateBarcodeProduct emit states of their own
// before this closing one.
QCoro::Task<> HistoryScreenBloc::onEvent(HistoryScreenEvent event) {
    // Only the queries right behind the first read take it.
    if (!std::holds_alternative<HistoryScreenLoadRecords>(event) &&
        !std::holds_alternative<HistoryScreenUpdateFilters>(event))
        firstReadServesNext_ = false;
    co_await std::visit(
        Overloaded{
            [this](const HistoryScreenLoadRecords& e) { return loadQuery(e.filterData, true); },
            [this](const HistoryScreenUpdateFilters& e) { return loadQuery(e.filterData, false); },
            [this](const HistoryScreenToggleRecord& e) -> QCoro::Task<> {
                toggleRecord(e.key);
                co_return;
            },
            [this](const HistoryScreenRemoveRecord& e) { return removeRecord(e.key); },
            [this](const HistoryScreenRemoveSelectedRecords&) { return removeSelectedRecords(); },
            [this](const HistoryScreenSelectAllRecords&) -> QCoro::Task<> {
                selectAll();
                co_return;
            },
            [this](const HistoryScreenEmptySelectedRecords&) -> QCoro::Task<> {
                // Selection mode stays on; only the chosen keys are dropped.
                status_.selectedRecordsList.clear();
                co_return;
            },
            [this](const HistoryScreenToggleSelector&) -> QCoro::Task<> {
                toggleSelector();
                co_return;
            },
            [this](const HistoryScreenToggleSearch&) -> QCoro::Task<> {
                status_.isSearchActive = !status_.isSearchActive;
                co_return;
            },
            [this](const HistoryScreenUpdateBarcodeProduct& e) { return updateBarcodeProduct(e.id); },
            [this](const HistoryToggleFavorite& e) { return toggleFavorite(e); },
        },
        event);
    // exchange resets the flag for the next event. announceFailure_ is left set here, so a failure
    // found by a superseded read is announced by the next event that reaches this point.
    if (std::exchange(superseded_, false))
        co_return;
    // Announced by the state the event ends in, so that a screen that starts listening after a
    // first load that never waited still finds it.
    const bool announce = std::exchange(announceFailure_, false);
    // Resetting to none keeps one event's delete result from reaching the next. A delete's outcome
    // takes precedence over the store announcement.
    switch (std::exchange(deleteOutcome_, DeleteOutcome::none)) {
    case DeleteOutcome::deleted:
        emitStatus(HistoryScreenState::recordsDeleted(status_));
        break;
    case DeleteOutcome::failed:
        emitStatus(HistoryScreenState::deleteFailed(status_));
        break;
    case DeleteOutcome::none:
        emitStatus(announce ? HistoryScreenState::storeUnavailable(status_) : HistoryScreenState::recordsLoaded(status_));
        break;
    }
}

void HistoryScreenBloc::emitStatus(HistoryScreenState state) {
    emit(std::move(state));
}

// Awaits both reads in turn, then classifies the result. It is complete when both stores gave
// records, and noRoom when at least one failed and every failed store lacked room. Example: scans
// read and creations failed for lack of room gives complete false, noRoom true; any other
// creations failure gives noRoom false.
QCoro::Task<HistoryScreenBloc::AllRecords> HistoryScreenBloc::readAll() {
    // Both stores read at once, each on a worker thread.
    auto scanning = c_.scans->readAll();
    auto creating = c_.creations->readAll();
    auto scanned = co_await readStore(std::move(scanning), c_.failures->scansReported);
    auto created = co_await readStore(std::move(creating), c_.failures->creationsReported);
    AllRecords all;
    all.complete = scanned.records && created.records;
    all.noRoom = !all.complete && (scanned.records || scanned.noRoom) && (created.records || created.noRoom);
    // When neither store gave a record, the view build is skipped and views stay empty. complete
    // then tells empty stores apart from unreadable ones.
    const auto none = [](const StoreRecords& store) { return !store.records || store.records->isEmpty(); };
    if (none(scanned) && none(created))
        co_return all;
    // The build context is captured here on the calling thread, and the factory runs inside it on
    // a worker. Scanned records are appended before created ones, which fixes read_'s order.
    auto building = runInBackground([factory = c_.viewFactory, context = ViewBuildContext::fromContainer(),
                                     scanned = std::move(scanned.records).value_or(CodeObjectList()),
                                     created = std::move(created.records).value_or(CodeObjectList())] {
        return context.within([&] {
            ViewCodeObjectList views;
            views.reserve(scanned.size() + created.size());
            for (const auto& code : scanned)
                views.append(factory->execute(code, CodeObjectDataSource::scanned));
            for (const auto& code : created)
                views.append(factory->execute(code, CodeObjectDataSource::created));
            return views;
        });
    });
    all.views = co_await std::move(building);
    co_return all;
}

// Turns a failed read into a StoreRecords without records instead of an exception, so one store's
// failure leaves the other store's records usable.
QCoro::Task<HistoryScreenBloc::StoreRecords> HistoryScreenBloc::readStore(QCoro::Task<CodeObjectList> reading,
                                                                          bool& reported) {
    std::exception_ptr failure;
    try {
        // Awaited in a statement of its own: GCC 12 miscompiles an await inside a braced initialiser.
        CodeObjectList records = co_await std::move(reading);
        co_return StoreRecords{std::move(records)};
    } catch (...) {
        failure = std::current_exception();
    }
    // reported refers to a flag in the shared HistoryStoreFailures. Only a store's first failure
    // across every holder is logged and sets announceFailure_; later failures still mark the store
    // unreadable.
    if (!reported) {
        reported = true;
        announceFailure_ = true;
        startDetached(c_.errorLog->logError(failure, StackTrace::current()));
    }
    // records stays empty, so readAll counts this store as not read.
    co_return StoreRecords{std::nullopt, lackedRoom(failure)};
}

// dbIsEmpty is set only when the read was complete and empty, otherwise left as it was. The two
// store flags are rewritten on every read.
QCoro::Task<> HistoryScreenBloc::readStores() {
    AllRecords all = co_await readAll();
    if (all.complete && all.views.isEmpty())
        status_.dbIsEmpty = true;
    status_.storeUnreadable = !all.complete;
    status_.storeNoRoom = all.noRoom;
    // read_ becomes an empty list rather than nullopt even when both stores failed, so later
    // queries list from it instead of reading again.
    read_ = std::move(all.views);
}

// Unlike loadQuery, it always reads and never checks for newer queries, so its list always
// replaces status_.records.
QCoro::Task<> HistoryScreenBloc::load(FilterDataPtr query) {
    co_await readStores();
    status_.records = co_await listed(query);
    status_.activeFilters = std::move(query);
}

QCoro::Task<> HistoryScreenBloc::loadQuery(FilterDataPtr query, bool fromStores) {
    // A load queued behind this one reads the stores itself.
    const bool readLater = anyQueued(
        [](const HistoryScreenEvent& event) { return std::holds_alternative<HistoryScreenLoadRecords>(event); });
    const bool firstReadServes = std::exchange(firstReadServesNext_, false);
    // Reads in two cases: the event asks for the stores and the first read does not stand in for
    // it, or nothing was read yet. It never reads when a LoadRecords waits behind, because that
    // load reads anyway.
    if (((fromStores && !firstReadServes) || !read_) && !readLater) {
        const bool first = !read_;
        co_await readStores();
        // Nothing was listed while the first read ran, so nothing opened from this holder can have
        // changed the stores since it began: the screen's own load, queued meanwhile, takes it.
        firstReadServesNext_ = first;
    }
    // Checked before listing, so a query typed over skips its worker pass. Example: with "a",
    // "ab", "abc" queued fast, "ab" sees "abc" waiting and returns here. When reading was skipped
    // for a queued LoadRecords, this check also returns, so listed never runs without read_.
    superseded_ = newerQueryQueued();
    if (superseded_)
        co_return;
    // A query that lists has used up the first read's hold.
    firstReadServesNext_ = false;
    ViewCodeObjectList records = co_await listed(query);
    // A query that arrived while the worker listed drops this list too.
    superseded_ = newerQueryQueued();
    if (superseded_)
        co_return;
    status_.records = std::move(records);
    status_.activeFilters = std::move(query);
}

// read_ and the query are captured by value, so the worker does not touch read_ or status_ while
// later events change them. read_ must hold a value.
QCoro::Task<ViewCodeObjectList> HistoryScreenBloc::listed(FilterDataPtr query) const {
    auto listing = runInBackground([records = *read_, query] {
        ViewCodeObjectList kept;
        kept.reserve(records.size());
        for (const auto& record : records) {
            if (applyFilters(*record, *query))
                kept.append(record);
        }
        sortRecords(kept, query->sortType);
        return kept;
    });
    co_return co_await std::move(listing);
}

// Any queued load or filter update counts as newer, whatever its query.
bool HistoryScreenBloc::newerQueryQueued() const {
    return anyQueued([](const HistoryScreenEvent& event) {
        return std::holds_alternative<HistoryScreenLoadRecords>(event) ||
               std::holds_alternative<HistoryScreenUpdateFilters>(event);
    });
}

// Reads the record from its store and starts the save. It then marks every listed and read record
// with that identifier, matched by identifier alone, and emits favoritesUpdated; onEvent's closing
// state follows. Any failure, including an unknown source, is only logged and leaves the lists
// unmarked.
QCoro::Task<> HistoryScreenBloc::toggleFavorite(HistoryToggleFavorite event) {
    try {
        if (event.dataSource == CodeObjectDataSource::created) {
            const auto code = co_await c_.creations->read(event.id);
            // The save is started, not awaited, so the lists are marked before it ends.
            startDetached(c_.creations->save(code->copyCommonWith({.isFavorite = event.isFavorite})));
        } else if (event.dataSource == CodeObjectDataSource::scanned) {
            const auto code = co_await c_.scans->read(event.id);
            startDetached(c_.scans->save(code->copyCommonWith({.isFavorite = event.isFavorite}), true));
        } else {
            throw std::runtime_error("Unknown source");
        }
        const auto marked = [&event](ViewCodeObjectList& records) {
            for (auto& record : records) {
                if (record->id() == event.id)
                    record = record->withFavorite(event.isFavorite);
            }
        };
        marked(status_.records);
        if (read_)
            marked(*read_);
        emitStatus(HistoryScreenState::favoritesUpdated(status_));
    } catch (...) {
        startDetached(c_.errorLog->logError(std::current_exception(), StackTrace::current()));
    }
}

// Only a listed record can be refreshed; an unknown identifier throws out of the event and skips
// onEvent's closing state. A barcode view without a retrieved product gets the full refresh. Any
// other view is reported as it is, with outcome none.
QCoro::Task<> HistoryScreenBloc::updateBarcodeProduct(Uuid id) {
    const auto found = std::find_if(status_.records.cbegin(), status_.records.cend(),
                                    [&id](const auto& record) { return record->id() == id; });
    if (found == status_.records.cend())
        throw std::out_of_range("No listed record has this identifier");
    std::shared_ptr<const ViewCodeObject> view = *found;
    const auto* barcodeView = dynamic_cast<const ViewBarcode*>(view.get());
    ProductLookupOutcome lookup = ProductLookupOutcome::none;
    if (barcodeView && !barcodeView->isProductRetrieved()) {
        emitStatus(HistoryScreenState::reloadBarcodeProduct(status_, view->subtitle()));
        try {
            // A record that is not a Barcode fails here and is logged.
            const auto code = co_await c_.scans->read(id);
            auto barcode = std::dynamic_pointer_cast<const Barcode>(code);
            if (!barcode)
                throw std::runtime_error("CodeObject is not Barcode");
            const auto answer = co_await productLookup_.run(c_.productLookup->execute(barcode), c_.productLookup);
            co_await c_.scans->save(answer, true);
            // Reads both stores again and lists them with the default query, which also resets
            // activeFilters to the defaults.
            co_await load(FilterData::defaults());
            view = c_.viewFactory->execute(answer, CodeObjectDataSource::scanned);
        } catch (const LoadCancelled&) {
            // onEvent's closing state is emitted after this one as well.
            emitStatus(HistoryScreenState::recordsLoaded(status_));
            co_return;
        } catch (...) {
            // On any other failure, the old view is reported along with the lookup's outcome; only
            // unexpected failures are logged.
            lookup = lookupOutcomeOf(std::current_exception());
            if (!isExpectedLookupFailure(std::current_exception()))
                startDetached(c_.errorLog->logError(std::current_exception(), StackTrace::current()));
        }
    }
    emitStatus(HistoryScreenState::reloadedCompleteBarcodeProduct(view, status_, lookup));
}

// Splits keys by source and deletes creations, then scans. Only records of stores whose delete
// succeeded leave the lists. Example: two created keys and one scanned key, with the scan delete
// failing. The two created records leave status_.records, the selection and read_; the scanned one
// stays, and deleteOutcome_ ends as failed. Keys of other sources are ignored, and an empty key
// list still ends as deleted.
QCoro::Task<> HistoryScreenBloc::deleteKeys(QList<SelectionKey> keys) {
    QList<Uuid> created;
    QList<Uuid> scanned;
    for (const SelectionKey& key : keys) {
        if (key.dataSource == CodeObjectDataSource::created)
            created.append(key.id);
        else if (key.dataSource == CodeObjectDataSource::scanned)
            scanned.append(key.id);
    }
    // Set before the deletes, so deleteFrom can only lower it to failed.
    deleteOutcome_ = DeleteOutcome::deleted;
    QSet<SelectionKey> deleted;
    if (!created.isEmpty()) {
        const bool removed = co_await deleteFrom(*c_.creations, created);
        if (removed) {
            for (const Uuid& id : created)
                deleted.insert({id, CodeObjectDataSource::created});
        }
    }
    if (!scanned.isEmpty()) {
        const bool removed = co_await deleteFrom(*c_.scans, scanned);
        if (removed) {
            for (const Uuid& id : scanned)
                deleted.insert({id, CodeObjectDataSource::scanned});
        }
    }
    // A record goes only when both its identifier and its source are in deleted.
    const auto gone = [&deleted](const auto& record) {
        return deleted.contains(SelectionKey{record->id(), record->dataSource()});
    };
    status_.records.removeIf(gone);
    status_.selectedRecordsList.removeIf([&deleted](const SelectionKey& key) { return deleted.contains(key); });
    if (read_) {
        read_->removeIf(gone);
        // An empty read_ counts as empty stores only when the stores were readable.
        if (read_->isEmpty() && !status_.storeUnreadable)
            status_.dbIsEmpty = true;
    }
}

// Each store's identifiers go in one deleteByIds call. A failure marks the whole event failed,
// even when the other store succeeded.
template <class Store>
QCoro::Task<bool> HistoryScreenBloc::deleteFrom(Store& store, QList<Uuid> ids) {
    try {
        co_await store.deleteByIds(std::move(ids));
        co_return true;
    } catch (...) {
        deleteOutcome_ = DeleteOutcome::failed;
        startDetached(c_.errorLog->logError(std::current_exception(), StackTrace::current()));
    }
    co_return false;
}

QCoro::Task<> HistoryScreenBloc::removeRecord(SelectionKey key) {
    QList<SelectionKey> keys;
    keys.append(std::move(key));
    co_await deleteKeys(std::move(keys));
}

// deletingRecords goes out before the deletes are awaited. The selection is passed by value, so
// deleteKeys works on a copy while it prunes status_'s list.
QCoro::Task<> HistoryScreenBloc::removeSelectedRecords() {
    emitStatus(HistoryScreenState::deletingRecords(status_));
    co_await deleteKeys(status_.selectedRecordsList);
    // When nothing is left listed, selection mode ends, which clears the selection, and the main
    // screen's tab bar is toggled.
    if (status_.records.isEmpty()) {
        toggleSelector();
        c_.mainScreen->toggleTabBar();
    }
}

// Leaving selection mode clears the selection; entering it keeps whatever is selected.
void HistoryScreenBloc::toggleSelector() {
    if (status_.isSelectActive)
        status_.selectedRecordsList.clear();
    status_.isSelectActive = !status_.isSelectActive;
}

// Selecting or unselecting any record turns selection mode on, even when the last key was just
// removed.
void HistoryScreenBloc::toggleRecord(const SelectionKey& key) {
    if (!status_.selectedRecordsList.removeOne(key))
        status_.selectedRecordsList.append(key);
    status_.isSelectActive = true;
}

// Only the listed records, those passing the current query, are selected, and they replace any
// earlier selection.
void HistoryScreenBloc::selectAll() {
    status_.selectedRecordsList = keysOf(status_.records);
}

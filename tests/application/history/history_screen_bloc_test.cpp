/*
 * Drives HistoryScreenBloc over real stores with events and checks what it lists, selects and
 * stores, which empty screen it names and the kinds of state it passes through. A test fills the
 * stores, builds a holder with loadedBloc, then sends events with apply or query; both wait until
 * the holder is idle before the test reads its status. To watch the holder while it is busy, tests
 * lock a store from a second connection (HeldDelete, or RawBox with BEGIN EXCLUSIVE) or hold the
 * product lookup on a Completer. State kinds are gathered from the stateChanged signal to check
 * their order.
 */
#include "application/history/empty_state_type.h"
#include "core/async/completer.h"
#include "domain/backend/rest_functions_exception.h"
#include "domain/codes/url_code.h"
#include "history_fixture.h"
#include "infrastructure/storage/held_delete.h"
#include "infrastructure/storage/raw_box.h"
#include "infrastructure/storage/sample_records.h"
#include "support/settle.h"
#include "ui/codes/view_code_object.h"
#include "ui/products/view_barcode_product.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <mutex>

namespace {

using test::text;

// Creation times a day apart; under createdDesc a day3 record lists before a day2 one.
const DateTime day1 = DateTime::local(2026, 3, 1, 9);
const DateTime day2 = DateTime::local(2026, 3, 2, 9);
const DateTime day3 = DateTime::local(2026, 3, 3, 9);

// Builds the view records as the app does and notes the threads it built them on.
class ThreadNotingViewFactory : public ViewCodeObjectFactory {
public:
    // Notes the current thread under the mutex because execute can run on several worker threads
    // at once, then builds the view exactly as the base factory does.
    std::shared_ptr<const ViewCodeObject> execute(const std::shared_ptr<const CodeObject>& code,
                                                  CodeObjectDataSource dataSource) const override {
        {
            const std::lock_guard lock(mutex_);
            threads_.insert(QThread::currentThread());
        }
        return ViewCodeObjectFactory::execute(code, dataSource);
    }

    QSet<QThread*> threads() const {
        const std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    // Mutable because execute and threads are const yet must lock and update the set.
    mutable std::mutex mutex_;
    mutable QSet<QThread*> threads_;
};

class HistoryScreenBlocTest : public test::HistoryFixture {
protected:
    // A new state holder whose first load has finished.
    std::unique_ptr<HistoryScreenBloc> loadedBloc() {
        auto bloc = std::make_unique<HistoryScreenBloc>(collaborators());
        idle(*bloc);
        return bloc;
    }

    // settle runs pending events first, then waitUntil polls isIdle; an ASSERT failing here
    // returns from this helper only, and the test goes on.
    static void idle(HistoryScreenBloc& bloc) {
        test::settle();
        ASSERT_TRUE(test::waitUntil([&] { return bloc.isIdle(); }));
    }

    static void apply(HistoryScreenBloc& bloc, HistoryScreenEvent event) {
        bloc.add(std::move(event));
        idle(bloc);
    }

    static void query(HistoryScreenBloc& bloc, FilterData::Changes changes) {
        // Copies the active filters with only the given changes, so fields left out keep their
        // value; after a scanned filter, a query changing only searchText still lists scanned
        // records.
        apply(bloc, HistoryScreenUpdateFilters{{bloc.status().activeFilters->copyWith(changes)}});
    }

    // Ids in the order the holder lists them.
    static QStringList ids(const HistoryScreenBloc& bloc) {
        QStringList shown;
        for (const auto& record : bloc.status().records)
            shown << record->id().value();
        return shown;
    }

    // Two scanned texts, one created text, a named product and a barcode without product.
    void fillStores() {
        scan(text(QStringLiteral("s-apple"), QStringLiteral("apple pie"), day1, true));
        scan(text(QStringLiteral("s-banana"), QStringLiteral("Banana bread"), day3));
        create(text(QStringLiteral("c-cherry"), QStringLiteral("cherry Jam"), day2));
        scan(test::barcode(QStringLiteral("s-food"), test::foodProduct(QStringLiteral("s-food"))));
        scan(std::make_shared<Barcode>(test::historyCommon(QStringLiteral("s-bare"), day1, false, EncodingType::barcode),
                                       BarcodeType::ean13, QStringLiteral("4006381333931")));
    }
};

// With nothing stored dbIsEmpty stays true, so even a favourites filter with search text names the
// general empty screen, not the search one.
TEST_F(HistoryScreenBlocTest, EmptyStoresGiveTheGeneralEmptyScreenWhateverTheFilter) {
    auto bloc = loadedBloc();
    EXPECT_EQ(bloc->state().kind(), HistoryScreenState::Kind::recordsLoaded);
    EXPECT_TRUE(bloc->status().dbIsEmpty);
    query(*bloc, {.filterType = FilterTypes::favorites, .searchText = QStringLiteral("x")});
    EXPECT_TRUE(bloc->status().records.isEmpty());
    EXPECT_EQ(EmptyStateTypes::of(bloc->status()), EmptyStateType::general);
}

// An opening reads the stores and builds the rows on worker threads: while the scanned records'
// store is held by a delete that waits for another process, the holder stays in its first state and
// the window's thread goes on; once the lock is gone the list comes, without what the delete took.
TEST_F(HistoryScreenBlocTest, AnOpeningReadsTheStoresAndBuildsTheRowsOffTheWindowsThread) {
    scan(text(QStringLiteral("s-1"), QStringLiteral("one"), day1));
    scan(text(QStringLiteral("s-2"), QStringLiteral("two"), day2));
    create(text(QStringLiteral("c-1"), QStringLiteral("three"), day3));
    // Opens the scanned records' box so that HeldDelete can start a delete on it and keep its
    // lock.
    const auto box = test::waitFor(store.provider->box(BoxProvider::scanRecordBox));
    // Deletes s-1 and holds the store's lock until release, as another process would.
    test::HeldDelete held(folder.path(), BoxProvider::scanRecordBox, box, {QStringLiteral("s-1")});
    ASSERT_TRUE(held.locked());
    const auto views = std::make_shared<ThreadNotingViewFactory>();
    auto stores = collaborators();
    stores.viewFactory = views;

    // As the screen opens it: the holder's first load, then the screen's own.
    HistoryScreenBloc bloc(stores);
    // The constructor starts the holder's own first load; this event adds the screen's load on top
    // of it.
    bloc.add(HistoryScreenLoadRecords{FilterData::defaults()});
    bool answered = false;
    // A zero-delay timer fires only while the window's thread keeps handling events, so its firing
    // shows that the loads did not block that thread.
    QTimer::singleShot(0, [&answered] { answered = true; });
    ASSERT_TRUE(test::waitUntil([&answered] { return answered; }));
    // Still initial because reading the held store waits on a worker thread.
    EXPECT_EQ(bloc.state().kind(), HistoryScreenState::Kind::initial);
    EXPECT_FALSE(held.ended());

    // release returns the ids the delete removed, here only s-1, so the list that follows must not
    // hold it.
    EXPECT_EQ(held.release(), QStringList{QStringLiteral("s-1")});
    idle(bloc);
    EXPECT_EQ(bloc.state().kind(), HistoryScreenState::Kind::recordsLoaded);
    // Newest first: c-1 (day3) before s-2 (day2).
    EXPECT_EQ(ids(bloc), (QStringList{QStringLiteral("c-1"), QStringLiteral("s-2")}));
    EXPECT_FALSE(views->threads().isEmpty());
    EXPECT_FALSE(views->threads().contains(QThread::currentThread()));
}

TEST_F(HistoryScreenBlocTest, SearchFoldsCaseAndMatchesProductsByTheirNameOnly) {
    fillStores();
    auto bloc = loadedBloc();
    EXPECT_EQ(ids(*bloc).size(), 5);
    EXPECT_FALSE(bloc->status().dbIsEmpty);
    const struct {
        const char* search;
        QStringList expected;
    } cases[] = {
        {"", {QStringLiteral("s-banana"), QStringLiteral("c-cherry"), QStringLiteral("s-apple"),
              QStringLiteral("s-bare"), QStringLiteral("s-food")}},
        {"PIE", {QStringLiteral("s-apple")}},
        {"hazelnut", {QStringLiteral("s-food")}},
        // The product's digits are its display title, but a named product is found by its name.
        {"3017620422003", {}},
        {"4006381", {QStringLiteral("s-bare")}},
        {"AN", {QStringLiteral("s-banana")}},
    };
    // Both lists are sorted before comparing, so only which records match is checked, not the
    // titleAsc order.
    for (const auto& c : cases) {
        query(*bloc, {.sortType = CodeObjectSortType::titleAsc, .searchText = QString::fromUtf8(c.search)});
        QStringList sortedExpected = c.expected;
        QStringList shown = ids(*bloc);
        std::sort(sortedExpected.begin(), sortedExpected.end());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, sortedExpected) << c.search;
    }
    // A search with no match over stores that hold records names the search empty screen.
    query(*bloc, {.searchText = QStringLiteral("nothing like this")});
    EXPECT_EQ(EmptyStateTypes::of(bloc->status()), EmptyStateType::search);
}

// A product whose name is nullopt has no name to compare, so it stays listed whatever the search
// text.
TEST_F(HistoryScreenBlocTest, AProductWithoutNameIsListedForAnySearch) {
    auto common = test::productCommon(QStringLiteral("s-nameless"));
    common.productName = std::nullopt;
    scan(test::barcode(QStringLiteral("s-nameless"), std::make_shared<UncategorizedProduct>(common)));
    auto bloc = loadedBloc();
    query(*bloc, {.searchText = QStringLiteral("anything")});
    EXPECT_EQ(ids(*bloc), QStringList{QStringLiteral("s-nameless")});
}

// Link titles show each "/" as a big solidus; the search takes either for the other.
TEST_F(HistoryScreenBlocTest, ASearchWithASlashFindsLinkTitles) {
    scan(std::make_shared<UrlCode>(test::historyCommon(QStringLiteral("s-link"), day1),
                                   UrlCode::Fields{QStringLiteral("https://example.com/hello?x=1")}));
    scan(text(QStringLiteral("s-path"), QStringLiteral("see a/b"), day2));
    auto bloc = loadedBloc();
    const struct {
        QString search;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("com/hello"), {QStringLiteral("s-link")}},
        {QStringLiteral("COM\u29F8HELLO"), {QStringLiteral("s-link")}},
        {QStringLiteral("https://example"), {QStringLiteral("s-link")}},
        {QStringLiteral("a\u29F8b"), {QStringLiteral("s-path")}},
        {QStringLiteral("/"), {QStringLiteral("s-path"), QStringLiteral("s-link")}},
        {QStringLiteral("hello/"), {}},
    };
    // "/" finds both records, s-path (day2) before s-link (day1) by creation date; "hello/" finds
    // nothing because the link goes on with "?x=1" after "hello".
    for (const auto& c : cases) {
        query(*bloc, {.searchText = c.search});
        EXPECT_EQ(ids(*bloc), c.expected) << c.search.toStdString();
    }
}

// A folder where a store's file belongs keeps that store from opening: the list holds the other
// store's records, and the failure is logged and announced once in the run, however often the list
// loads and however many history screens (each with its own state holder) read it.
TEST_F(HistoryScreenBlocTest, AStoreThatCannotBeOpenedLeavesTheOtherStoresRecordsAndIsAnnouncedOnceARun) {
    const struct {
        const char* blocked;
        bool otherHasRecords;
    } cases[] = {{"ScanRecord", true}, {"CreateRecord", true}, {"ScanRecord", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.blocked) + (c.otherHasRecords ? " beside records" : " beside an empty store"));
        // Each case gets its own folder and stores, so a blocked file from one case does not reach
        // the next.
        test::TempFolder place;
        test::RecordStore stores{place.path()};
        const QString blocked = QString::fromUtf8(c.blocked);
        // A directory at the store's file path keeps the SQLite file from opening.
        ASSERT_TRUE(QDir().mkpath(place.filePath(QStringLiteral("store/%1.sqlite").arg(blocked))));
        if (c.otherHasRecords && blocked == QStringLiteral("ScanRecord"))
            test::waitFor(stores.creations->save(text(QStringLiteral("kept"), QStringLiteral("kept"), day1)));
        if (c.otherHasRecords && blocked == QStringLiteral("CreateRecord"))
            test::waitFor(stores.scans->save(text(QStringLiteral("kept"), QStringLiteral("kept"), day1)));
        const auto log = std::make_shared<test::RecordingErrorLog>();
        // One log and one failure tracker serve all three visits; sharing them is what holds the
        // announcement to one for the run.
        const auto failures = std::make_shared<HistoryStoreFailures>();
        int announced = 0;
        // Each visit builds a new holder, as a reopened history screen would.
        for (int visit = 0; visit < 3; ++visit) {
            HistoryScreenBloc bloc({stores.scans, stores.creations, std::make_shared<ViewCodeObjectFactory>(), lookup,
                                    log, mainScreen, failures});
            // A first load that never had to wait has ended before anyone listens.
            announced += bloc.state().kind() == HistoryScreenState::Kind::storeUnavailable ? 1 : 0;
            // The connection ends with bloc at the end of the visit.
            QObject::connect(&bloc, &StateHolder::stateChanged, [&] {
                announced += bloc.state().kind() == HistoryScreenState::Kind::storeUnavailable ? 1 : 0;
            });
            idle(bloc);
            // Two more loads per visit, nine in all, and none of them may announce again.
            query(bloc, {.searchText = QStringLiteral("KEP")});
            query(bloc, {.searchText = QString()});

            EXPECT_EQ(ids(bloc), c.otherHasRecords ? QStringList{QStringLiteral("kept")} : QStringList());
            EXPECT_EQ(bloc.state().kind(), HistoryScreenState::Kind::recordsLoaded);
            // An unread store is not known to be empty: the controls stay.
            EXPECT_FALSE(bloc.status().dbIsEmpty);
        }
        EXPECT_EQ(announced, 1);
        ASSERT_EQ(log->errors.size(), 1);
        // The logged message names the file of the store that could not open.
        EXPECT_TRUE(log->errors.first().contains(blocked + QStringLiteral(".sqlite"))) << log->errors.first().toStdString();
    }
}

// Queries added while the state holder is busy give way to the latest: one list comes, the latest
// query's, and no list of an older query follows it, a reload of the stores included.
TEST_F(HistoryScreenBlocTest, QueriesAddedWhileBusyGiveOneListTheLatestQuerys) {
    fillStores();
    auto bloc = loadedBloc();
    // The held refresh ends in a network failure, so it changes no record and leaves the queries
    // to decide the list.
    lookup->answer = [](std::shared_ptr<const Barcode>) -> std::shared_ptr<const Barcode> {
        throw RestFunctionsException(QStringLiteral("17020"), QStringLiteral("offline"), {}, std::nullopt,
                                     HttpError::Kind::network);
    };
    // Each call makes a new FilterData, so the collector below can tell queries apart by pointer.
    const auto search = [](const char* text) {
        return FilterData::defaults()->copyWith({.searchText = QString::fromUtf8(text)});
    };
    const struct {
        const char* name;
        // A query and whether it reloads the stores.
        std::vector<std::pair<FilterDataPtr, bool>> queries;
        QStringList expected;
    } cases[] = {
        {"keys typed", {{search("b"), false}, {search("ba"), false}, {search("ban"), false}}, {QStringLiteral("s-banana")}},
        {"a key then its removal", {{search("z"), false}, {search(""), false}},
         {QStringLiteral("s-banana"), QStringLiteral("c-cherry"), QStringLiteral("s-apple"), QStringLiteral("s-bare"),
          QStringLiteral("s-food")}},
        {"a reload then a key", {{search(""), true}, {search("pie"), false}}, {QStringLiteral("s-apple")}},
        {"a key then a reload", {{search("pie"), false}, {search("jam"), true}}, {QStringLiteral("c-cherry")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the search so each case starts from the full list.
        query(*bloc, {.searchText = QString()});
        // A product refresh waiting for its answer keeps the state holder busy while the queries come.
        const auto answered = std::make_shared<Completer>();
        lookup->held = answered;
        // Read before the add, so waitUntil sees this refresh's own lookup start.
        const int calls = lookup->calls;
        bloc->add(HistoryScreenUpdateBarcodeProduct{Uuid(QStringLiteral("s-bare"))});
        ASSERT_TRUE(test::waitUntil([&] { return lookup->calls == calls + 1; }));
        std::vector<FilterDataPtr> listedQueries;
        // Notes each state whose active filters is one of this case's query objects; the
        // comparison is by pointer, so an equal but different filter is not counted.
        const auto collecting = QObject::connect(bloc.get(), &StateHolder::stateChanged, [&] {
            for (const auto& queued : c.queries) {
                if (bloc->status().activeFilters == queued.first)
                    listedQueries.push_back(queued.first);
            }
        });
        // Every query is queued while the lookup waits, so the holder finds them all pending once
        // it is answered.
        for (const auto& [queued, reload] : c.queries) {
            if (reload)
                bloc->add(HistoryScreenLoadRecords{queued});
            else
                bloc->add(HistoryScreenUpdateFilters{{queued}});
        }
        answered->complete();
        idle(*bloc);
        QObject::disconnect(collecting);
        ASSERT_EQ(listedQueries.size(), 1u);
        // In "a key then a reload" the reload with "jam" came last, so only c-cherry is listed.
        EXPECT_EQ(listedQueries.front(), c.queries.back().first);
        QStringList sortedExpected = c.expected;
        QStringList listed = ids(*bloc);
        std::sort(sortedExpected.begin(), sortedExpected.end());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, sortedExpected);
    }
}

TEST_F(HistoryScreenBlocTest, SortOrdersFoldCaseAndUseTheProductName) {
    fillStores();
    auto bloc = loadedBloc();
    // Titles compare with case folded, and the bare barcode's digits sort before any letter.
    query(*bloc, {.filterType = FilterTypes::all, .sortType = CodeObjectSortType::titleAsc});
    // "4006381333931" < "apple pie" < "banana bread" < "cherry jam" < "hazelnut spread"
    EXPECT_EQ(ids(*bloc), (QStringList{QStringLiteral("s-bare"), QStringLiteral("s-apple"), QStringLiteral("s-banana"),
                                       QStringLiteral("c-cherry"), QStringLiteral("s-food")}));
    query(*bloc, {.sortType = CodeObjectSortType::titleDesc});
    // Descending reverses the order above, so s-food's title, last ascending, comes first.
    EXPECT_EQ(ids(*bloc).first(), QStringLiteral("s-food"));
    query(*bloc, {.filterType = FilterTypes::all, .sortType = CodeObjectSortType::createdDesc,
                  .searchText = QStringLiteral("a")});
    // Only titles holding "a" are listed, which leaves out s-bare's digits; newest first, banana
    // (day3), cherry (day2), apple (day1).
    EXPECT_EQ(ids(*bloc), (QStringList{QStringLiteral("s-banana"), QStringLiteral("c-cherry"),
                                       QStringLiteral("s-apple"), QStringLiteral("s-food")}));
    query(*bloc, {.sortType = CodeObjectSortType::createdAsc});
    // Oldest first, so s-banana (day3) ends the list.
    EXPECT_EQ(ids(*bloc).last(), QStringLiteral("s-banana"));
}

TEST_F(HistoryScreenBlocTest, FiltersKeepTheirSourceOrFavouritesAndNameTheirEmptyScreen) {
    scan(text(QStringLiteral("s-1"), QStringLiteral("one"), day1));
    create(text(QStringLiteral("c-1"), QStringLiteral("two"), day2, true));
    auto bloc = loadedBloc();
    const struct {
        FilterTypes filter;
        QStringList expected;
    } cases[] = {
        {FilterTypes::scanned, {QStringLiteral("s-1")}},
        {FilterTypes::created, {QStringLiteral("c-1")}},
        {FilterTypes::favorites, {QStringLiteral("c-1")}},
    };
    for (const auto& c : cases) {
        query(*bloc, {.filterType = c.filter});
        EXPECT_EQ(ids(*bloc), c.expected);
    }
    // "two" is only in the created record, so the scanned filter lists nothing and the search
    // screen is named.
    query(*bloc, {.filterType = FilterTypes::scanned, .searchText = QStringLiteral("two")});
    EXPECT_EQ(EmptyStateTypes::of(bloc->status()), EmptyStateType::search);
    query(*bloc, {.searchText = QString()});
    // Removing the only scanned record leaves c-1 stored, so dbIsEmpty stays false and the empty
    // screen is the scanned one.
    apply(*bloc, HistoryScreenRemoveRecord{{Uuid(QStringLiteral("s-1")), CodeObjectDataSource::scanned}});
    EXPECT_FALSE(bloc->status().dbIsEmpty);
    EXPECT_EQ(EmptyStateTypes::of(bloc->status()), EmptyStateType::scanned);
}

TEST_F(HistoryScreenBlocTest, SelectionFollowsTogglesAndSelectAllTakesOnlyTheListedRecords) {
    fillStores();
    auto bloc = loadedBloc();
    const SelectionKey apple{Uuid(QStringLiteral("s-apple")), CodeObjectDataSource::scanned};
    const SelectionKey cherry{Uuid(QStringLiteral("c-cherry")), CodeObjectDataSource::created};
    apply(*bloc, HistoryScreenToggleRecord{apple});
    EXPECT_TRUE(bloc->status().isSelectActive);
    EXPECT_EQ(bloc->status().selectedRecordsList, QList<SelectionKey>{apple});

    // Changing the filter keeps apple selected although it is no longer listed.
    query(*bloc, {.filterType = FilterTypes::created});
    EXPECT_EQ(bloc->status().selectedRecordsList, QList<SelectionKey>{apple});
    // Select all replaces the selection with the listed records only, here cherry.
    apply(*bloc, HistoryScreenSelectAllRecords{});
    EXPECT_EQ(bloc->status().selectedRecordsList, QList<SelectionKey>{cherry});
    apply(*bloc, HistoryScreenToggleRecord{cherry});
    // Unselecting the last record empties the selection but keeps select mode on.
    EXPECT_TRUE(bloc->status().selectedRecordsList.isEmpty());
    EXPECT_TRUE(bloc->status().isSelectActive);

    apply(*bloc, HistoryScreenToggleRecord{cherry});
    // Leaving select mode also clears the selection.
    apply(*bloc, HistoryScreenToggleSelector{});
    EXPECT_FALSE(bloc->status().isSelectActive);
    EXPECT_TRUE(bloc->status().selectedRecordsList.isEmpty());
    apply(*bloc, HistoryScreenToggleSearch{});
    EXPECT_TRUE(bloc->status().isSearchActive);
}

TEST_F(HistoryScreenBlocTest, DeletingASelectionThatEmptiesTheListLeavesSelectionModeAndShowsTheTabBar) {
    scan(text(QStringLiteral("s-1"), QStringLiteral("one"), day1));
    create(text(QStringLiteral("c-1"), QStringLiteral("two"), day2));
    create(text(QStringLiteral("c-2"), QStringLiteral("three"), day3));
    auto bloc = loadedBloc();
    query(*bloc, {.filterType = FilterTypes::created});
    // Hides the tab bar, which the holder must show again when select mode ends.
    mainScreen->toggleTabBar();
    apply(*bloc, HistoryScreenToggleSelector{});
    apply(*bloc, HistoryScreenToggleRecord{{Uuid(QStringLiteral("c-2")), CodeObjectDataSource::created}});
    // One of two listed records is deleted; c-1 is still listed, so select mode and the hidden bar
    // stay.
    apply(*bloc, HistoryScreenRemoveSelectedRecords{});
    EXPECT_TRUE(bloc->status().isSelectActive);
    EXPECT_FALSE(mainScreen->state().showTabBar);
    EXPECT_EQ(ids(*bloc), QStringList{QStringLiteral("c-1")});

    apply(*bloc, HistoryScreenSelectAllRecords{});
    // Deleting every listed record ends select mode and shows the tab bar; s-1 is only unlisted
    // under the created filter, so dbIsEmpty stays false.
    apply(*bloc, HistoryScreenRemoveSelectedRecords{});
    EXPECT_FALSE(bloc->status().isSelectActive);
    EXPECT_TRUE(mainScreen->state().showTabBar);
    EXPECT_FALSE(bloc->status().dbIsEmpty);
    EXPECT_EQ(test::waitFor(store.creations->readAll()).size(), 0);
    EXPECT_EQ(test::waitFor(store.scans->readAll()).size(), 1);

    apply(*bloc, HistoryScreenRemoveRecord{{Uuid(QStringLiteral("s-1")), CodeObjectDataSource::scanned}});
    // Removing the last stored record makes the stores empty.
    EXPECT_TRUE(bloc->status().dbIsEmpty);
    // A later query lists none of the deleted records.
    query(*bloc, {.filterType = FilterTypes::all});
    EXPECT_TRUE(ids(*bloc).isEmpty());
}

// Each store deletes its share of the selection whole or not at all, and the delete's end is told
// once every store has answered. While another process holds a store: what the records' stores kept
// stays listed, selected and stored, and the end says that a store failed; the products' store fails
// no delete, the records it served being gone, unlisted and without their pictures, their products
// left for a later delete. Once the store is free the next delete goes through and drops them.
TEST_F(HistoryScreenBlocTest, ADeleteListsWhatTheStoresKeptAndIsToldOnceTheyAnswered) {
    using Kind = HistoryScreenState::Kind;
    // Barcodes with food products, stored with pictures and products beside the scan records.
    const QStringList barcodes{QStringLiteral("s-food1"), QStringLiteral("s-food2")};
    const struct {
        const char* held;
        Kind told;
        QStringList listed;
        qsizetype scansKept;
        qsizetype creationsKept;
        qsizetype productsKept;
    } cases[] = {
        {"ScanRecord", Kind::deleteFailed, barcodes, 2, 0, 2},
        {"CreateRecord", Kind::deleteFailed, {QStringLiteral("c-text")}, 0, 1, 0},
        {"QrBarcodeProduct", Kind::recordsDeleted, {}, 0, 0, 2},
    };
    const auto productsStored = [&] {
        qsizetype stored = 0;
        for (const QString& id : barcodes)
            stored += test::waitFor(store.products->exists(Uuid(id))) ? 1 : 0;
        return stored;
    };
    const auto picturesStored = [&] {
        qsizetype stored = 0;
        for (const QString& id : barcodes)
            stored += QFileInfo::exists(IOImageCodeObjectRepository::getPath(*store.io, Uuid(id))) ? 1 : 0;
        return stored;
    };
    // The stores report what fails after the records are gone.
    ServiceLocator::instance().registerSingleton<ErrorLogService>(errorLog);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        for (const QString& id : barcodes)
            scan(test::barcode(id, test::foodProduct(id)));
        scan(text(QStringLiteral("s-kept"), QStringLiteral("kept"), day3));
        create(text(QStringLiteral("c-text"), QStringLiteral("two"), day2));
        auto bloc = loadedBloc();
        // Four records are listed; selecting all and unselecting s-kept leaves three selected.
        apply(*bloc, HistoryScreenSelectAllRecords{});
        apply(*bloc, HistoryScreenToggleRecord{{Uuid(QStringLiteral("s-kept")), CodeObjectDataSource::scanned}});
        ASSERT_EQ(bloc->status().selectedRecordsList.size(), 3);
        QList<Kind> kinds;
        QObject::connect(bloc.get(), &StateHolder::stateChanged, [&] { kinds << bloc->state().kind(); });
        errorLog->errors.clear();
        // A second connection on the held store's file; BEGIN EXCLUSIVE blocks the holder's writes
        // there until the connection is reset.
        auto other = std::make_unique<test::RawBox>(folder.path(), QString::fromLatin1(c.held));
        ASSERT_EQ(other->execute(QStringLiteral("BEGIN EXCLUSIVE")), SQLITE_OK);

        apply(*bloc, HistoryScreenRemoveSelectedRecords{});
        // Released only once the delete has ended, so the delete met the lock throughout.
        other.reset();
        EXPECT_EQ(kinds, (QList<Kind>{Kind::deletingRecords, c.told}));
        QStringList listed = ids(*bloc);
        listed.sort();
        // s-kept was never selected, so it is listed in every case beside what the held store
        // kept.
        EXPECT_EQ(listed, QStringList(c.listed) << QStringLiteral("s-kept"));
        QStringList selected;
        for (const SelectionKey& key : bloc->status().selectedRecordsList)
            selected << key.id.value();
        selected.sort();
        EXPECT_EQ(selected, c.listed);
        // One more than the kept scans, for s-kept.
        EXPECT_EQ(test::waitFor(store.scans->readAll()).size(), c.scansKept + 1);
        EXPECT_EQ(test::waitFor(store.creations->readAll()).size(), c.creationsKept);
        // Pictures go with the scan records: they stay only while their barcode record stays.
        EXPECT_EQ(picturesStored(), c.scansKept);
        EXPECT_EQ(productsStored(), c.productsKept);
        ASSERT_EQ(errorLog->errors.size(), 1);
        EXPECT_TRUE(errorLog->errors.first().contains(QStringLiteral("locked"))) << errorLog->errors.first().toStdString();

        // With the store free again the rest goes, and with it the products left behind.
        apply(*bloc, HistoryScreenSelectAllRecords{});
        apply(*bloc, HistoryScreenRemoveSelectedRecords{});
        EXPECT_EQ(kinds.last(), Kind::recordsDeleted);
        EXPECT_TRUE(ids(*bloc).isEmpty());
        EXPECT_TRUE(bloc->status().dbIsEmpty);
        EXPECT_FALSE(bloc->status().isSelectActive);
        EXPECT_TRUE(test::waitFor(store.scans->readAll()).isEmpty());
        EXPECT_TRUE(test::waitFor(store.creations->readAll()).isEmpty());
        EXPECT_EQ(productsStored(), 0);
    }
}

TEST_F(HistoryScreenBlocTest, AFavouriteToggleIsStoredAndShownAtOnce) {
    scan(text(QStringLiteral("s-1"), QStringLiteral("one"), day1));
    create(text(QStringLiteral("c-1"), QStringLiteral("two"), day2));
    auto bloc = loadedBloc();
    QList<HistoryScreenState::Kind> kinds;
    QObject::connect(bloc.get(), &StateHolder::stateChanged, [&] { kinds << bloc->state().kind(); });

    // Toggles one record from each store; the first state after them is favoritesUpdated, not a
    // reload of the list.
    apply(*bloc, HistoryToggleFavorite{Uuid(QStringLiteral("s-1")), true, CodeObjectDataSource::scanned});
    apply(*bloc, HistoryToggleFavorite{Uuid(QStringLiteral("c-1")), true, CodeObjectDataSource::created});
    EXPECT_EQ(kinds.first(), HistoryScreenState::Kind::favoritesUpdated);
    for (const auto& record : bloc->status().records)
        EXPECT_TRUE(record->isFavorite()) << record->id().value().toStdString();
    // A later query lists them marked.
    query(*bloc, {.filterType = FilterTypes::favorites});
    EXPECT_EQ(ids(*bloc).size(), 2);
    // The stores may write after the holder's state has changed, so the reads are polled until
    // both show the favourite.
    ASSERT_TRUE(test::waitUntil([&] {
        return test::waitFor(store.scans->read(Uuid(QStringLiteral("s-1"))))->isFavorite() &&
               test::waitFor(store.creations->read(Uuid(QStringLiteral("c-1"))))->isFavorite();
    }));
    const auto scanned = test::waitFor(store.scans->read(Uuid(QStringLiteral("s-1"))));
    // Storing the toggle moved the update date past the creation date.
    EXPECT_GT(scanned->lastUpdateDate().millisecondsSinceEpoch(), day1.millisecondsSinceEpoch());
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

TEST_F(HistoryScreenBlocTest, AFavouriteToggleOfAnotherSourceIsLoggedAndChangesNothing) {
    scan(text(QStringLiteral("s-1"), QStringLiteral("one"), day1));
    auto bloc = loadedBloc();
    // memory is neither the scanned nor the created store, so the toggle is logged and no record
    // changes.
    apply(*bloc, HistoryToggleFavorite{Uuid(QStringLiteral("s-1")), true, CodeObjectDataSource::memory});
    test::settle();
    ASSERT_EQ(errorLog->errors.size(), 1);
    EXPECT_TRUE(errorLog->errors.first().contains(QStringLiteral("Unknown source")));
    EXPECT_FALSE(bloc->status().records.first()->isFavorite());
}

// Offline or too slow: the old record opens, without a report; a time-out is said as one.
TEST_F(HistoryScreenBlocTest, AProductRefreshWithoutNetworkEndsWithTheOldRecordAndNoReport) {
    fillStores();
    auto bloc = loadedBloc();
    query(*bloc, {.filterType = FilterTypes::scanned});
    // Offline and time-out run in turn on the same holder.
    for (const bool timedOut : {false, true}) {
        SCOPED_TRACE(timedOut ? "timed out" : "offline");
        lookup->answer = [timedOut](std::shared_ptr<const Barcode>) -> std::shared_ptr<const Barcode> {
            throw RestFunctionsException(QStringLiteral("17020"), QStringLiteral("offline"), {}, std::nullopt,
                                         timedOut ? HttpError::Kind::timeout : HttpError::Kind::network);
        };
        std::vector<HistoryScreenState> states;
        const auto collecting =
            QObject::connect(bloc.get(), &StateHolder::stateChanged, [&] { states.push_back(bloc->state()); });
        apply(*bloc, HistoryScreenUpdateBarcodeProduct{Uuid(QStringLiteral("s-bare"))});
        test::settle();
        QObject::disconnect(collecting);
        ASSERT_GE(states.size(), 2u);
        EXPECT_EQ(states[0].kind(), HistoryScreenState::Kind::reloadBarcodeProduct);
        // The first state carries the bare barcode's message as its text.
        EXPECT_EQ(states[0].text(), QStringLiteral("4006381333931"));
        EXPECT_EQ(states[1].kind(), HistoryScreenState::Kind::reloadedCompleteBarcodeProduct);
        EXPECT_EQ(states[1].view()->id().value(), QStringLiteral("s-bare"));
        // The opened view is still the record without product.
        EXPECT_FALSE(dynamic_cast<const ViewBarcode&>(*states[1].view()).isProductRetrieved());
        EXPECT_EQ(states[1].lookup(), timedOut ? ProductLookupOutcome::timedOut : ProductLookupOutcome::offline);
        EXPECT_TRUE(errorLog->errors.isEmpty());
        // Unlike a successful refresh, a failed one keeps the scanned filter.
        EXPECT_EQ(bloc->status().activeFilters->filterType, FilterTypes::scanned);
    }
}

// A refresh the user calls off: the list stays as it was at once, and the late answer is neither
// stored nor opened.
TEST_F(HistoryScreenBlocTest, AProductRefreshCalledOffEndsAtOnceAndItsLateAnswerIsDropped) {
    fillStores();
    auto bloc = loadedBloc();
    const int listed = static_cast<int>(bloc->status().records.size());
    const auto answered = std::make_shared<Completer>();
    lookup->held = answered;
    lookup->answer = [](std::shared_ptr<const Barcode> barcode) {
        return std::make_shared<Barcode>(
            test::historyCommon(barcode->id().value(), barcode->creationDate(), false, EncodingType::barcode),
            BarcodeType::ean13, barcode->message(), true, test::foodProduct(barcode->id().value()));
    };
    QList<HistoryScreenState::Kind> kinds;
    QObject::connect(bloc.get(), &StateHolder::stateChanged, [&] { kinds << bloc->state().kind(); });
    // False while no lookup is running.
    EXPECT_FALSE(bloc->cancelProductLookup());

    bloc->add(HistoryScreenUpdateBarcodeProduct{Uuid(QStringLiteral("s-bare"))});
    ASSERT_TRUE(test::waitUntil([&] { return lookup->calls == 1; }));
    // True while the lookup waits on the held completer.
    EXPECT_TRUE(bloc->cancelProductLookup());
    idle(*bloc);
    // The list comes back as recordsLoaded at once, without waiting for the answer.
    EXPECT_EQ(kinds, (QList<HistoryScreenState::Kind>{HistoryScreenState::Kind::reloadBarcodeProduct,
                                                       HistoryScreenState::Kind::recordsLoaded}));
    EXPECT_EQ(bloc->status().records.size(), listed);
    EXPECT_FALSE(bloc->cancelProductLookup());

    // Lets the late answer arrive: no state follows, and the stored record still has no product.
    answered->complete();
    test::settle();
    EXPECT_EQ(kinds.size(), 2);
    const auto stored = std::dynamic_pointer_cast<const Barcode>(test::waitFor(store.scans->read(Uuid(QStringLiteral("s-bare")))));
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->isProductRetrieved());
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

TEST_F(HistoryScreenBlocTest, AProductRefreshStoresTheAnswerAndResetsTheQuery) {
    fillStores();
    auto bloc = loadedBloc();
    query(*bloc, {.filterType = FilterTypes::scanned, .sortType = CodeObjectSortType::titleAsc});
    lookup->answer = [](std::shared_ptr<const Barcode> barcode) {
        return std::make_shared<Barcode>(
            test::historyCommon(barcode->id().value(), barcode->creationDate(), false, EncodingType::barcode),
            BarcodeType::ean13, barcode->message(), true, test::foodProduct(barcode->id().value()));
    };
    // The answer has a product, so the refresh stores it and the query goes back to all, newest
    // first.
    apply(*bloc, HistoryScreenUpdateBarcodeProduct{Uuid(QStringLiteral("s-bare"))});
    const HistoryScreenState& last = bloc->state();
    EXPECT_EQ(last.kind(), HistoryScreenState::Kind::recordsLoaded);
    EXPECT_EQ(bloc->status().activeFilters->filterType, FilterTypes::all);
    EXPECT_EQ(bloc->status().activeFilters->sortType, CodeObjectSortType::createdDesc);
    const auto stored = std::dynamic_pointer_cast<const Barcode>(test::waitFor(store.scans->read(Uuid(QStringLiteral("s-bare")))));
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->isProductRetrieved());

    // A record whose product is known opens at once, without a lookup.
    QList<HistoryScreenState::Kind> kinds;
    QObject::connect(bloc.get(), &StateHolder::stateChanged, [&] { kinds << bloc->state().kind(); });
    // The stored record now has its product, so lookup->calls stays at one.
    apply(*bloc, HistoryScreenUpdateBarcodeProduct{Uuid(QStringLiteral("s-bare"))});
    EXPECT_EQ(lookup->calls, 1);
    EXPECT_EQ(kinds.first(), HistoryScreenState::Kind::reloadedCompleteBarcodeProduct);
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

TEST_F(HistoryScreenBlocTest, AProductRefreshOfAnotherKindOfRecordIsLogged) {
    create(std::make_shared<Barcode>(test::historyCommon(QStringLiteral("c-bar"), day1, false, EncodingType::barcode),
                                     BarcodeType::ean13, QStringLiteral("4006381333931")));
    auto bloc = loadedBloc();
    // A barcode in the created store is not refreshed: no lookup runs, one error is logged and the
    // list stays loaded.
    apply(*bloc, HistoryScreenUpdateBarcodeProduct{Uuid(QStringLiteral("c-bar"))});
    test::settle();
    EXPECT_EQ(lookup->calls, 0);
    ASSERT_EQ(errorLog->errors.size(), 1);
    EXPECT_EQ(bloc->state().kind(), HistoryScreenState::Kind::recordsLoaded);
}

}  // namespace

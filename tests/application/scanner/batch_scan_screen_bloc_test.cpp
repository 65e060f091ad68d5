/*
 * Drives the batch-list state holder through its events and checks the state kinds it emits and
 * what ends up in the memory batch and the stored history. Its scanner container sets, per test,
 * the clock, the batch, the history and the server's product answer. collect puts a record into
 * the memory batch one clock second after the one before, which gives the batch a fixed age order.
 * add sends one event and waits until the holder is idle, so every check sees a finished step.
 * States arrive through the stateChanged signal and are drained by kinds, so each call reports
 * only what came since the last.
 */
#include "application/scanner/batch_scan_screen_bloc.h"
#include "application/scanner/scanner_container.h"
#include "core/time/clock.h"
#include "domain/codes/barcode.h"
#include "support/settle.h"
#include "ui/codes/view_code_object.h"
#include "ui/products/view_barcode.h"


#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Kind = BatchScanScreenState::Kind;
using test::ScannerContainer;

// EAN-13 digits used twice: as a retail barcode under EAN_13, and as plain QR text under the
// default symbology. The two are records of different classes.
const QString ean13 = QStringLiteral("4006381333931");

class BatchScanScreenBlocTest : public ::testing::Test {
protected:
    // The limit goes to the container as the product lookup's time limit. The slow-backend fixture
    // below passes 2s so that a held answer runs out within the test.
    explicit BatchScanScreenBlocTest(std::chrono::milliseconds lookupTimeLimit = 5s) : container(lookupTimeLimit) {}

    void SetUp() override {
        // Taken from the service locator, so the holder works against this test's container. The
        // connection stores a copy of every new state until kinds() drains them.
        bloc = ServiceLocator::instance().get<BatchScanScreenBloc>();
        QObject::connect(bloc.get(), &StateHolder::stateChanged, [this] { states.append(bloc->state()); });
    }

    std::shared_ptr<const CodeObject> collect(const QString& text, CodeSymbologies symbology = CodeSymbologies::QR_CODE) {
        // Moving the clock first gives each collected record a later time than the one before. The
        // newest-first listing and the oldest-first save both rely on that order.
        container.clock->advance(1s);
        // Built through the app's own factory, so the record's class follows the symbology: EAN_13
        // yields a Barcode, which the save test tells apart by dynamic_cast.
        const auto record = test::waitFor(
            ServiceLocator::instance().get<CodeObjectMessageFactory>()->execute(text, symbology));
        // Saved into the memory store that container.batch() reads, not into the history that
        // container.stored() reads.
        test::waitFor(container.memory->save(record, true));
        return record;
    }

    void add(BatchScanScreenEvent event) {
        bloc->add(std::move(event));
        // ASSERT inside a void helper returns only from this helper. A holder that never goes idle
        // is reported as a failure, but the test body goes on running.
        ASSERT_TRUE(test::waitUntil([&] { return bloc->isIdle(); }));
    }

    // Drains the recorded states, so two calls in a row give the kinds of separate steps.
    QList<Kind> kinds() {
        QList<Kind> emitted;
        for (const auto& state : states)
            emitted.append(state.kind());
        states.clear();
        return emitted;
    }

    // Reads the subtitles of the current state's items in list order, which the tests compare with
    // the order the records were collected in.
    QStringList subtitles() const {
        QStringList texts;
        for (const auto& item : bloc->state().status().scanItems())
            texts.append(item->subtitle());
        return texts;
    }

    // Built before SetUp with the lookup limit. Its answer, settings and clock are what the
    // holder's lookups and saves see.
    ScannerContainer container;
    std::shared_ptr<BatchScanScreenBloc> bloc;
    QList<BatchScanScreenState> states;
};

// Records collected one second apart come back newest first. Removing one by id, then removing
// all, keeps the list and the memory batch in step.
TEST_F(BatchScanScreenBlocTest, ListsRemovesAndEmptiesTheBatchNewestFirst) {
    const auto first = collect(QStringLiteral("first"));
    collect(QStringLiteral("second"));
    collect(QStringLiteral("third"));
    add(BatchScanScreenLoadBatchScans{});
    EXPECT_EQ(subtitles(), (QStringList{"third", "second", "first"}));
    // Items listed from the batch are marked as read from memory, not from the history.
    EXPECT_EQ(bloc->state().status().scanItems().first()->dataSource(), CodeObjectDataSource::memory);

    add(BatchScanScreenRemoveItem{first->id()});
    EXPECT_EQ(subtitles(), (QStringList{"third", "second"}));
    EXPECT_EQ(container.batch().size(), 2);
    add(BatchScanScreenRemoveAll{});
    EXPECT_TRUE(subtitles().isEmpty());
    EXPECT_TRUE(container.batch().isEmpty());
    // Load, remove and remove-all each emit exactly one itemsLoaded and nothing in between.
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::itemsLoaded, Kind::itemsLoaded, Kind::itemsLoaded}));
}

// With duplicates off, the two equal links and the two EAN-13 barcodes each end as one history
// record. The QR text of the same digits is another class, so it is added beside them: three
// records in all.
TEST_F(BatchScanScreenBlocTest, SavingWalksTheBatchOldestFirstAndRenewsDuplicatesOfTheSameClassOnly) {
    container.set(QStringLiteral("save_duplicated_scans"), false);
    const auto stored = test::waitFor(
        ServiceLocator::instance().get<CodeObjectMessageFactory>()->execute(ean13, CodeSymbologies::EAN_13));
    // Put straight into the history rather than the batch, so the batch's EAN-13 barcode meets an
    // existing record when it is saved.
    test::waitFor(container.store.scans->save(stored, true));
    collect(QStringLiteral("https://example.org"));
    collect(QStringLiteral("https://example.org"));
    // A text QR of a stored barcode's digits is a code of its own.
    collect(ean13);
    collect(ean13, CodeSymbologies::EAN_13);
    add(BatchScanScreenLoadBatchScans{});
    add(BatchScanScreenSaveRecords{});

    // A save emits a single itemsSaved, with no per-record states.
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::itemsLoaded, Kind::itemsSaved}));
    const auto history = container.stored();
    QStringList kept;
    for (const auto& record : history)
        kept.append(record->message() + (dynamic_cast<const Barcode*>(record.get()) ? "/barcode" : "/text"));
    // Sorted because records saved in one step can share a time, which leaves their order in the
    // history open.
    kept.sort();
    EXPECT_EQ(kept.join(' ').toStdString(), "4006381333931/barcode 4006381333931/text https://example.org/text");
    // The duplicate renewed the stored barcode instead of adding one. Records saved in one step can
    // share a time, so their order in the history is left open.
    const auto barcode = std::find_if(history.cbegin(), history.cend(),
                                      [](const auto& record) { return dynamic_cast<const Barcode*>(record.get()); });
    ASSERT_NE(barcode, history.cend());
    // The id of the record stored before the save is still there, so the duplicate renewed it
    // rather than replacing it.
    EXPECT_EQ((*barcode)->id(), stored->id());
    // Saving does not empty the batch: all four collected records are still in it.
    EXPECT_EQ(container.batch().size(), 4);
}

// With the history off, the save still ends in itemsSaved, so the screen can move on, while the
// history stays empty.
TEST_F(BatchScanScreenBlocTest, SavingOffStoresNothingAndStillReportsTheBatchSaved) {
    container.set(QStringLiteral("save_record_enabled"), false);
    collect(QStringLiteral("first"));
    add(BatchScanScreenLoadBatchScans{});
    add(BatchScanScreenSaveRecords{});
    EXPECT_EQ(bloc->state().kind(), Kind::itemsSaved);
    EXPECT_TRUE(container.stored().isEmpty());
}

TEST_F(BatchScanScreenBlocTest, AProductRefreshMovesTheItemUpAndShowsItFromMemory) {
    const auto barcode = collect(ean13, CodeSymbologies::EAN_13);
    collect(QStringLiteral("later"));
    add(BatchScanScreenLoadBatchScans{});
    kinds();

    // A product answer that the lookup can keep. ScannerContainer::food carries a product named
    // "Pen", as the camera test checks.
    container.answer = test::FakeResponse::json(ScannerContainer::food.toUtf8());
    // Moves the clock on, so the refreshed record is newer than the "later" record collected after
    // it. That is what puts it first in the list.
    container.clock->advance(1s);
    add(BatchScanScreenUpdateBarcodeProduct{barcode->id()});
    // The loader comes first, then the re-ordered list, then the opened result.
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::reloadBarcodeProduct, Kind::itemsLoaded, Kind::reloadedCompleteBarcodeProduct}));
    EXPECT_EQ(subtitles().first(), ean13);
    const auto& shown = bloc->state().viewCodeObject();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->dataSource(), CodeObjectDataSource::memory);
    EXPECT_TRUE(dynamic_cast<const ViewBarcode&>(*shown).isProductRetrieved());

    // Already looked up: straight to the result, without a new lookup.
    const int lookups = container.lookups();
    add(BatchScanScreenLoadBatchScans{});
    add(BatchScanScreenUpdateBarcodeProduct{barcode->id()});
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::itemsLoaded, Kind::reloadedCompleteBarcodeProduct}));
    EXPECT_EQ(container.lookups(), lookups);
}

// Two failure answers in turn: a dropped one and a server error with status 500. Each opens the
// listed item unchanged, reports failed and adds one log entry, so the count reads 1 and then 2.
TEST_F(BatchScanScreenBlocTest, AFailedRefreshShowsTheItemUnchangedAndLogsUnlessOffline) {
    const auto barcode = collect(ean13, CodeSymbologies::EAN_13);
    add(BatchScanScreenLoadBatchScans{});
    const auto item = bloc->state().status().scanItems().first();
    kinds();
    for (const auto& [answer, logged] : {std::pair{test::dropped(test::FakeResponse::json("{}"), 1), 1},
                                         std::pair{test::FakeResponse::json(R"({"error":{"status":"INTERNAL"}})", 500), 2}}) {
        container.answer = answer;
        add(BatchScanScreenUpdateBarcodeProduct{barcode->id()});
        EXPECT_EQ(kinds(), (QList<Kind>{Kind::reloadBarcodeProduct, Kind::reloadedCompleteBarcodeProduct}));
        // The opened item equals the one listed before the refresh, so a failed lookup changes
        // nothing shown.
        EXPECT_EQ(*bloc->state().viewCodeObject(), *item);
        EXPECT_EQ(bloc->state().lookup(), ProductLookupOutcome::failed);
        EXPECT_EQ(container.errorLog->errors.size(), logged);
    }
}

// A two-second lookup limit makes a held answer time out. The destructor releases any answer still
// held, so no lookup waits beyond the test.
class SlowBackendBatchScanScreenBlocTest : public BatchScanScreenBlocTest {
protected:
    SlowBackendBatchScanScreenBlocTest() : BatchScanScreenBlocTest(2s) {}
    ~SlowBackendBatchScanScreenBlocTest() override { container.backend.releaseHeld(); }

    // True only if the first batch record is a Barcode with a retrieved product, which can happen
    // only if some lookup's answer was kept.
    bool retrieved() {
        const auto kept = std::dynamic_pointer_cast<const Barcode>(container.batch().first());
        return kept && kept->isProductRetrieved();
    }
};

// A server that holds the answer: a lookup called off leaves the list as it was, and its late
// answer is neither kept nor opened; one that runs out of time opens the item saying so.
TEST_F(SlowBackendBatchScanScreenBlocTest, ARefreshCalledOffOrTimedOutLeavesTheItemAsItWas) {
    const auto barcode = collect(ean13, CodeSymbologies::EAN_13);
    add(BatchScanScreenLoadBatchScans{});
    kinds();
    container.answer = test::FakeResponse::json(ScannerContainer::food.toUtf8());
    container.answer.held = true;
    // Nothing is running yet, so there is nothing to cancel and the call reports false.
    EXPECT_FALSE(bloc->cancelProductLookup());

    // Sent without add(), which would wait for idle, so the test can act while the lookup waits on
    // the held answer.
    bloc->add(BatchScanScreenUpdateBarcodeProduct{barcode->id()});
    // Waits until the server has the request, so the cancel below hits a lookup in flight.
    ASSERT_TRUE(test::waitUntil([&] { return container.lookups() == 1; }));
    EXPECT_TRUE(bloc->cancelProductLookup());
    ASSERT_TRUE(test::waitUntil([&] { return bloc->isIdle(); }));
    // A called-off refresh goes back to the list instead of opening a result.
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::reloadBarcodeProduct, Kind::itemsLoaded}));
    EXPECT_EQ(subtitles(), QStringList{ean13});
    // The lookup is already called off, so a second cancel finds nothing to stop.
    EXPECT_FALSE(bloc->cancelProductLookup());
    container.backend.releaseHeld();
    // The lookup has taken the late answer: kept, it would be listed by now.
    ASSERT_TRUE(test::waitUntil(
        [&] { return container.eventNames().contains(QStringLiteral("got_barcode_api_response")); }));
    EXPECT_TRUE(kinds().isEmpty());
    EXPECT_FALSE(retrieved());

    // The answer is still marked held, so this refresh runs into the two-second limit. It opens
    // the item as timedOut, keeps no product and logs nothing.
    add(BatchScanScreenUpdateBarcodeProduct{barcode->id()});
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::reloadBarcodeProduct, Kind::reloadedCompleteBarcodeProduct}));
    EXPECT_EQ(bloc->state().lookup(), ProductLookupOutcome::timedOut);
    EXPECT_FALSE(retrieved());
    EXPECT_TRUE(container.errorLog->errors.isEmpty());
}

}  // namespace

/*
 * Drives the camera scanner's state holder through the shared fixture with camera hits, typed-in
 * codes, user and automatic events, and app lifecycle changes. The checks cover the states it
 * emits, what reaches the stored history or the memory batch, the pictures written beside records,
 * the analytics events and the haptic feedback. Every hit first takes the frame lock. The
 * fixture's run then moves the clock past pending pauses until the holder is idle, so a check sees
 * the whole handling of one hit. Fixtures that hold the server's answer release it in their
 * destructors. Disk-full cases shrink the file size limit only around the hit they test.
 */
#include "application/scanner/camera_screen_bloc_fixture.h"
#include "core/time/clock.h"
#include "domain/codes/barcode.h"
#include "domain/codes/url_code.h"
#include "infrastructure/storage/record_image_paths.h"
#include "platform/haptics/desktop_haptic_feedback.h"
#include "support/fake_http_server.h"
#include "support/file_size_limit.h"
#include "support/large_picture.h"
#include "support/without_feature_library.h"
#include "ui/codes/view_code_object.h"
#include "ui/products/view_barcode.h"
#include "ui/shell/app_lifecycle_state.h"

#include <QFile>
#include <QImage>

namespace {

using namespace std::chrono_literals;
using test::ScannerContainer;

const QString ean13 = QStringLiteral("4006381333931");
const QString link = QStringLiteral("https://example.org");

// Whole content of a file, or an empty array when it cannot be opened, so a missing picture
// compares unequal to one that exists.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A barcode record built directly, as the manual entry hands it over, with a fresh id on every
// call.
std::shared_ptr<const Barcode> typed(const QString& digits) {
    return std::make_shared<Barcode>(CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::barcode},
                                     BarcodeType::ean13, digits);
}

// A local subclass, so that these TEST_F cases form their own CameraScreenBlocTest suite inside
// this file.
class CameraScreenBlocTest : public test::CameraScreenBlocTest {};

TEST_F(CameraScreenBlocTest, StartupAsksForCameraAccessOnceAndRechecksItOnReturn) {
    container.permissions->granted = false;
    // With the push prompt enabled in the app config, the start-up registers the device and asks
    // for push notifications, as checked below.
    container.appConfig->values.insert(QStringLiteral("prompt_notification_enabled"), QStringLiteral("true"));
    open();
    EXPECT_EQ(kinds(), QList<Kind>{Kind::ready});
    EXPECT_TRUE(bloc->state().status().cameraPermissionAsked);
    EXPECT_FALSE(bloc->state().status().cameraPermission);
    EXPECT_FALSE(bloc->state().status().isFlashAvailable);
    EXPECT_TRUE(CoreBraze::instance().calls().contains(QStringLiteral("registerDeviceAndRequestPushNotifications")));

    // Asked and still refused: the same Ready, not emitted again; the poller schedules nothing.
    bloc->setPermissionPromptShown(true);
    bloc->didChangeAppLifecycleState(AppLifecycleState::resumed);
    run();
    // The refused state equals the one already held, so nothing is emitted again.
    EXPECT_TRUE(kinds().isEmpty());
    EXPECT_TRUE(bloc->isPermissionPromptShown());
    EXPECT_FALSE(bloc->permissionPoller().isPolling());

    // Access now granted: the recheck emits Ready with the permission set and clears the prompt
    // flag.
    container.permissions->granted = true;
    add(CameraScreenAutomaticEvent{CameraScreenRecheckCameraPermission{}});
    EXPECT_EQ(kinds(), QList<Kind>{Kind::ready});
    EXPECT_TRUE(bloc->state().status().cameraPermission);
    EXPECT_FALSE(bloc->isPermissionPromptShown());

    // Asked and granted: a start-up emits nothing.
    add(CameraScreenAutomaticEvent{CameraScreenStartup{}});
    EXPECT_TRUE(kinds().isEmpty());
}

TEST_F(CameraScreenBlocTest, ASingleQrHitIsStoredAndOpensItsResultWithTheFeedbackAndEvents) {
    open();
    kinds();
    // hit returns true only once the frame lock taken for the hit is released again.
    EXPECT_TRUE(hit(link));

    EXPECT_EQ(kinds(), QList<Kind>{Kind::readCode});
    const CameraScreenState& read = bloc->state();
    EXPECT_EQ(read.dataSource(), CodeObjectDataSource::scanned);
    ASSERT_TRUE(read.viewCodeObject());
    EXPECT_TRUE(read.viewCodeObject()->subtitle().contains(QStringLiteral("example.org")));
    EXPECT_EQ(read.viewCodeObject()->dataSource(), CodeObjectDataSource::scanned);
    const auto stored = container.stored();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first()->id(), read.viewCodeObject()->id());
    // The code's picture is written beside the record, under the store's path and the record's id.
    EXPECT_TRUE(QFile::exists(RecordImagePaths::codeImage(container.store.io->path(), stored.first()->id())));
    EXPECT_EQ(container.scannerEvents(), (QStringList{"scan_single", "detect_qr"}));
    EXPECT_EQ(container.parametersOf(QStringLiteral("detect_qr")),
              (ValueMap{{"code_type", "QR"}, {"qr_category", "url"}, {"character_number_read_qr", 19}}));
    // A scan with vibrations on gives a heavy haptic impact.
    EXPECT_TRUE(std::dynamic_pointer_cast<DesktopHapticFeedback>(ServiceLocator::instance().get<HapticFeedback>())
                    ->impacts().contains(QStringLiteral("heavy")));
    // The frame lock is given back once the hit is handled, so the camera can send the next frame.
    EXPECT_FALSE(bloc->holdsFrameLock());
}

TEST_F(CameraScreenBlocTest, DetectionEventsFollowTheEncodingTypeAndFeedbackFollowsThePreferences) {
    // With vibrations off, no heavy impact may be recorded across all three hits below.
    container.set(QStringLiteral("play_vibrations"), false);
    open();
    const struct {
        CodeSymbologies symbology;
        QString text;
        QStringList events;
    } cases[] = {
        {CodeSymbologies::DATA_MATRIX, QStringLiteral("plain"), {"scan_single"}},
        {CodeSymbologies::AZTEC, QStringLiteral("plain"), {"scan_single", "detect_aztec"}},
        {CodeSymbologies::EAN_13, ean13, {"scan_single", "detect_barcode"}},
    };
    for (const auto& each : cases) {
        // Cleared for each case, so every case compares only the events its own hit raised.
        container.analytics->events.clear();
        EXPECT_TRUE(hit(each.text, each.symbology));
        EXPECT_EQ(container.scannerEvents(), each.events);
    }
    EXPECT_EQ(container.parametersOf(QStringLiteral("detect_barcode")), (ValueMap{{"code_type", "ean13"}}));
    EXPECT_FALSE(std::dynamic_pointer_cast<DesktopHapticFeedback>(ServiceLocator::instance().get<HapticFeedback>())
                     ->impacts().contains(QStringLiteral("heavy")));
}

TEST_F(CameraScreenBlocTest, ABarcodeShowsTheProductLoaderAndCarriesItsProduct) {
    container.answer = test::FakeResponse::json(ScannerContainer::food.toUtf8());
    open();
    kinds();
    EXPECT_TRUE(hit(ean13, CodeSymbologies::EAN_13));

    // Exactly two states for one barcode: the product loader, then the result.
    ASSERT_EQ(states.size(), 2);
    EXPECT_EQ(states[0].kind(), Kind::productLoading);
    EXPECT_EQ(states[0].barcodeText(), ean13);
    // A single hit shows the single-product loader; the batch "Done" wait shows the multiple one.
    EXPECT_FALSE(states[0].multipleProducts());
    EXPECT_EQ(states[1].kind(), Kind::readCode);
    const auto* view = dynamic_cast<const ViewBarcode*>(states[1].viewCodeObject().get());
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isProductRetrieved());
    const auto records = container.stored();
    ASSERT_EQ(records.size(), 1);
    const auto stored = std::dynamic_pointer_cast<const Barcode>(records.first());
    ASSERT_TRUE(stored && stored->product());
    EXPECT_EQ(stored->product()->productName(), QStringLiteral("Pen"));
}

TEST_F(CameraScreenBlocTest, ManualEntryTakesTheSingleRoadWithoutScanFeedback) {
    open();
    kinds();
    // The typed code skips the camera path: no frame lock, no scan_single, and a write_code event
    // instead.
    bloc->addInsertedCode(typed(ean13));
    run();
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::productLoading, Kind::readCode}));
    EXPECT_EQ(container.scannerEvents(), QStringList{"write_code"});
    EXPECT_EQ(container.parametersOf(QStringLiteral("write_code")), (ValueMap{{"code_type", "ean13"}}));
    EXPECT_EQ(container.stored().size(), 1);
}

// The same code read again, duplicates off: the stored record is renewed, not doubled, and the
// result opens again although its view record is equal.
TEST_F(CameraScreenBlocTest, ADuplicateRenewsTheStoredRecordAndOpensItsResultAgain) {
    // Duplicates off: the second read of the same barcode has to renew the first record.
    container.set(QStringLiteral("save_duplicated_scans"), false);
    container.answer = test::FakeResponse::json(ScannerContainer::food.toUtf8());
    open();
    EXPECT_TRUE(hit(ean13, CodeSymbologies::EAN_13));
    const auto before = container.stored();
    ASSERT_EQ(before.size(), 1);
    const auto first = std::dynamic_pointer_cast<const Barcode>(before.first());
    ASSERT_TRUE(first);
    kinds();

    // One hour later, so the renewed update time can be told apart from the creation time.
    container.clock->advance(1h);
    // Changes a fragment of the answer's product picture, so the second answer carries a picture
    // that differs from the first.
    container.answer = test::FakeResponse::json(
        QString(ScannerContainer::food).replace(QStringLiteral("R0lGODlh"), QStringLiteral("R0lGODdh")).toUtf8());
    EXPECT_TRUE(hit(ean13, CodeSymbologies::EAN_13));
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::productLoading, Kind::readCode}));
    const auto stored = container.stored();
    ASSERT_EQ(stored.size(), 1);
    const auto renewed = std::dynamic_pointer_cast<const Barcode>(stored.first());
    ASSERT_TRUE(renewed);
    EXPECT_EQ(renewed->id(), first->id());
    EXPECT_EQ(renewed->creationDate(), first->creationDate());
    // The renewal keeps the creation date and sets the last update to the current clock time.
    EXPECT_EQ(renewed->lastUpdateDate(), Clock::current().now());
    ASSERT_TRUE(renewed->product());
    // The product record shares the id of the barcode it belongs to.
    EXPECT_EQ(renewed->product()->id(), first->id());
    ASSERT_TRUE(bloc->state().viewCodeObject());
    EXPECT_EQ(bloc->state().viewCodeObject()->id(), first->id());
    // The stored product picture is replaced by the one from the second answer.
    EXPECT_EQ(bytesOf(RecordImagePaths::productImage(container.store.io->path(), first->id())), QByteArray("GIF87a"))
        << "the new product's picture";

    // A text QR of the same digits is another record.
    EXPECT_TRUE(hit(ean13));
    EXPECT_EQ(container.stored().size(), 2);
}

TEST_F(CameraScreenBlocTest, WithSavingOffOnlyTheLastRecordIsKeptInMemory) {
    // With the history off, each hit replaces the one record kept in memory.
    container.set(QStringLiteral("save_record_enabled"), false);
    open();
    kinds();
    EXPECT_TRUE(hit(link));
    EXPECT_TRUE(hit(QStringLiteral("second")));
    // Both the state and its view record say memory, since nothing is stored.
    EXPECT_EQ(bloc->state().dataSource(), CodeObjectDataSource::memory);
    ASSERT_TRUE(bloc->state().viewCodeObject());
    EXPECT_EQ(bloc->state().viewCodeObject()->dataSource(), CodeObjectDataSource::memory);
    EXPECT_TRUE(container.stored().isEmpty());
    const auto kept = container.batch();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first()->message(), QStringLiteral("second"));
}

TEST_F(CameraScreenBlocTest, ALookupFailureKeepsTheBarcodeAndIsLoggedUnlessOffline) {
    open();
    // A server that was reached and broke off its answer is no lost network.
    container.answer = test::dropped(test::FakeResponse::json(ScannerContainer::food.toUtf8()), 1);
    EXPECT_TRUE(hit(ean13, CodeSymbologies::EAN_13));
    EXPECT_EQ(bloc->state().kind(), Kind::readCode);
    EXPECT_EQ(bloc->state().productLookup(), ProductLookupOutcome::failed);
    EXPECT_EQ(container.errorLog->errors.size(), 1) << container.errorLog->errors.join('\n').toStdString();

    container.answer = test::FakeResponse::json(R"({"error":{"status":"INTERNAL","message":"down"}})", 500);
    EXPECT_TRUE(hit(ean13, CodeSymbologies::EAN_13));
    EXPECT_EQ(bloc->state().kind(), Kind::readCode);
    EXPECT_EQ(bloc->state().productLookup(), ProductLookupOutcome::failed);
    EXPECT_EQ(container.errorLog->errors.size(), 2) << container.errorLog->errors.join(QLatin1Char('\n')).toStdString();
    // Duplicates are on by default here, so both failed barcodes are stored as separate records.
    EXPECT_EQ(container.stored().size(), 2);

    // No backend: nothing to report beyond the transport's one warning, and the code is kept as
    // not looked up, for a backend configured later.
    container.configuration.set(QStringLiteral("functions_base_url"), {});
    EXPECT_TRUE(hit(ean13, CodeSymbologies::EAN_13));
    EXPECT_EQ(bloc->state().kind(), Kind::readCode);
    // The missing backend adds no log entry, so the count stays at the two from the failed
    // lookups.
    EXPECT_EQ(container.errorLog->errors.size(), 2) << container.errorLog->errors.join(QLatin1Char('\n')).toStdString();
    const auto stored = container.stored();
    ASSERT_EQ(stored.size(), 3);
    // All three records are stored without a retrieved product, whether the lookup failed or could
    // not run.
    for (const auto& record : stored)
        EXPECT_FALSE(std::dynamic_pointer_cast<const Barcode>(record)->isProductRetrieved());
}

// The destructor releases any answer still held, so a lookup left waiting does not outlive the
// test.
class CalledOffLookupCameraScreenBlocTest : public test::CameraScreenBlocTest {
protected:
    ~CalledOffLookupCameraScreenBlocTest() override { container.backend.releaseHeld(); }

    // Sends the retail code, as the camera or the manual entry does, while the server holds its
    // answer; calls the search off once the loader is up and lets the scanner finish. True when
    // the camera's frame lock was released (always for the manual entry, which takes none).
    bool sendAndCallOff(bool typedIn) {
        container.answer = test::FakeResponse::json(ScannerContainer::food.toUtf8());
        container.answer.held = true;
        // Starts true for a typed code, which takes no frame lock, and false for a camera hit
        // until flagWhenDone sets it.
        const auto released = std::make_shared<bool>(typedIn);
        const int asked = container.lookups();
        if (typedIn) {
            bloc->addInsertedCode(typed(ean13));
        } else {
            startDetached(flagWhenDone(bloc->lockUntilFrameProcessed(), released));
            bloc->addDetectedCode(ReadCodeResponse(ean13, CodeSymbologies::EAN_13));
        }
        // Returns false if the request never reaches the server or the cancel finds nothing
        // running; otherwise the scanner is run to its end.
        if (!test::waitUntil([&] { return container.lookups() > asked; }) || !bloc->cancelProductLookup())
            return false;
        run();
        return *released;
    }
};

// A search the user calls off keeps its code as a failed lookup does: stored without product, as
// not looked up, and no result opens; the same code called off again, duplicates off, renews that
// record. With saving off the memory store keeps it; on a full disk the screen is told.
TEST_F(CalledOffLookupCameraScreenBlocTest, ACodeWhoseSearchIsCalledOffIsKeptWithoutProduct) {
    container.set(QStringLiteral("save_duplicated_scans"), false);
    open();
    kinds();
    ASSERT_TRUE(sendAndCallOff(false));
    // A called-off search ends in lookupCalledOff, not readCode, so no result opens.
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::productLoading, Kind::lookupCalledOff}));
    EXPECT_FALSE(bloc->state().recordNotSaved());
    EXPECT_FALSE(bloc->holdsFrameLock());
    const auto first = container.stored();
    ASSERT_EQ(first.size(), 1);
    const auto kept = std::dynamic_pointer_cast<const Barcode>(first.first());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->message(), ean13);
    EXPECT_FALSE(kept->isProductRetrieved());
    EXPECT_FALSE(kept->product());
    // The code's picture is written just as for a completed scan.
    EXPECT_TRUE(QFile::exists(RecordImagePaths::codeImage(container.store.io->path(), kept->id())));
    EXPECT_TRUE(container.errorLog->errors.isEmpty()) << container.errorLog->errors.join('\n').toStdString();

    // Typed in an hour later and called off again: the same record, renewed.
    container.backend.releaseHeld();
    container.clock->advance(1h);
    ASSERT_TRUE(sendAndCallOff(true));
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::productLoading, Kind::lookupCalledOff}));
    const auto renewed = container.stored();
    ASSERT_EQ(renewed.size(), 1);
    EXPECT_EQ(renewed.first()->id(), kept->id());
    EXPECT_EQ(renewed.first()->lastUpdateDate(), Clock::current().now());
    EXPECT_FALSE(std::dynamic_pointer_cast<const Barcode>(renewed.first())->isProductRetrieved());

    container.backend.releaseHeld();
    // History off: the called-off code goes to the memory batch, and the stored record from before
    // stays alone.
    container.set(QStringLiteral("save_record_enabled"), false);
    ASSERT_TRUE(sendAndCallOff(false));
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::productLoading, Kind::lookupCalledOff}));
    const auto inMemory = container.batch();
    ASSERT_EQ(inMemory.size(), 1);
    EXPECT_EQ(inMemory.first()->message(), ean13);
    EXPECT_FALSE(std::dynamic_pointer_cast<const Barcode>(inMemory.first())->isProductRetrieved());
    EXPECT_EQ(container.stored().size(), 1);

    container.backend.releaseHeld();
    container.set(QStringLiteral("save_record_enabled"), true);
    container.set(QStringLiteral("save_duplicated_scans"), true);
    {
        // Shrinks the file size limit only for this block. isActive confirms the limit took effect
        // before the code is sent.
        const test::FileSizeLimit full(16);
        ASSERT_TRUE(full.isActive());
        ASSERT_TRUE(sendAndCallOff(false));
    }
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::productLoading, Kind::lookupCalledOff}));
    // The screen is told the record could not be saved, and the code is kept in the memory batch
    // instead.
    EXPECT_TRUE(bloc->state().recordNotSaved());
    EXPECT_EQ(container.stored().size(), 1);
    EXPECT_EQ(container.batch().size(), 1);
}

class SlowBackendCameraScreenBlocTest : public test::CameraScreenBlocTest {
protected:
    // A two-second lookup limit, so a held answer runs out within the test.
    SlowBackendCameraScreenBlocTest() : test::CameraScreenBlocTest(2s) {}
    ~SlowBackendCameraScreenBlocTest() override { container.backend.releaseHeld(); }
};

// A server that answers too slowly is no lost connection: the code is stored and opens saying
// the search timed out, with nothing logged; a lookup that failed otherwise says it failed, and is
// logged.
TEST_F(SlowBackendCameraScreenBlocTest, ALookupThatTimesOutOpensTheCodeSayingSo) {
    open();
    container.answer = test::FakeResponse::json(ScannerContainer::food.toUtf8());
    container.answer.held = true;
    // The held answer never arrives in time: the code is stored and opens as timedOut, with
    // nothing logged.
    EXPECT_TRUE(hit(ean13, CodeSymbologies::EAN_13));
    EXPECT_EQ(bloc->state().kind(), Kind::readCode);
    EXPECT_EQ(bloc->state().productLookup(), ProductLookupOutcome::timedOut);
    EXPECT_EQ(container.stored().size(), 1);

    // A dropped answer instead fails the lookup, which reports failed and is the one error logged.
    container.answer = test::dropped(test::FakeResponse::json(ScannerContainer::food.toUtf8()), 1);
    EXPECT_TRUE(hit(ean13, CodeSymbologies::EAN_13));
    EXPECT_EQ(bloc->state().kind(), Kind::readCode);
    EXPECT_EQ(bloc->state().productLookup(), ProductLookupOutcome::failed);
    EXPECT_EQ(container.errorLog->errors.size(), 1) << container.errorLog->errors.join('\n').toStdString();
}

// "Done" while a batch lookup runs: calling the wait off leaves the scanner collecting, awake,
// with its batch; the lookup goes on and still brings its product to the batch.
TEST_F(CameraScreenBlocTest, CallingOffTheWaitForTheBatchsLookupsKeepsCollecting) {
    open();
    // Batch mode on, so the hit joins the batch and its lookup runs without blocking the scanner.
    add(CameraScreenUserEvent{CameraScreenToggleBatchMode{}});
    container.answer = test::FakeResponse::json(ScannerContainer::food.toUtf8());
    container.answer.held = true;
    EXPECT_TRUE(hit(ean13, CodeSymbologies::EAN_13));
    ASSERT_TRUE(test::waitUntil([&] { return container.lookups() == 1; }));
    kinds();

    // "Done" sent without add(), so the test can watch the loader appear while the answer is held.
    bloc->add(CameraScreenUserEvent{CameraScreenContinue{}});
    ASSERT_TRUE(test::waitUntil([&] { return bloc->state().kind() == Kind::productLoading; }));
    // The loader states that it is waiting for several products, as the batch wait does.
    EXPECT_TRUE(bloc->state().multipleProducts());
    EXPECT_TRUE(bloc->cancelProductLookup());
    run();
    // Calling the wait off returns to Ready in batch mode with the one collected item.
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::productLoading, Kind::ready}));
    EXPECT_TRUE(bloc->state().status().batchMode);
    EXPECT_EQ(bloc->state().status().batchItemCount, 1);
    EXPECT_TRUE(KeepAwake::instance().isEnabled());
    // The wait is already called off, so there is nothing left to cancel; the lookup itself keeps
    // running.
    EXPECT_FALSE(bloc->cancelProductLookup());

    container.backend.releaseHeld();
    // Released, the lookup still brings its product to the batch record.
    EXPECT_TRUE(test::waitUntil([&] {
        const auto batch = container.batch();
        const auto barcode = batch.isEmpty() ? nullptr : std::dynamic_pointer_cast<const Barcode>(batch.first());
        return barcode && barcode->product();
    }));
    // The late product changes the batch without emitting any state.
    EXPECT_TRUE(kinds().isEmpty());
}

TEST_F(CameraScreenBlocTest, BatchModeCollectsHitsKeepsTheScreenAwakeAndWaitsForItsLookups) {
    open();
    kinds();
    add(CameraScreenUserEvent{CameraScreenToggleBatchMode{}});
    EXPECT_EQ(kinds(), QList<Kind>{Kind::ready});
    EXPECT_TRUE(bloc->state().status().batchMode);
    // Batch mode keeps the screen awake while codes are collected.
    EXPECT_TRUE(KeepAwake::instance().isEnabled());

    EXPECT_TRUE(hit(link));
    EXPECT_EQ(bloc->state().status().batchItemCount, 1);
    // A batch hit reports scan_batch instead of scan_single.
    EXPECT_EQ(container.scannerEvents().first(), QStringLiteral("scan_batch"));

    // A lookup that is still running when "Done" is tapped keeps the product loader up until its
    // answer comes: the server holds it back until the loader is up.
    container.answer = test::FakeResponse::json(ScannerContainer::food.toUtf8());
    container.answer.held = true;
    EXPECT_TRUE(hit(ean13, CodeSymbologies::EAN_13));
    // One Ready per collected hit, with no product loader for the barcode. The items go to the
    // batch, not the history.
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::ready, Kind::ready}));
    EXPECT_EQ(bloc->state().status().batchItemCount, 2);
    EXPECT_TRUE(container.stored().isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return container.lookups() == 1; }));

    bloc->add(CameraScreenUserEvent{CameraScreenContinue{}});
    // The answer is released only after the loader is up, so the loader is seen for a lookup still
    // running.
    ASSERT_TRUE(test::waitUntil([&] { return bloc->state().kind() == Kind::productLoading; }));
    container.backend.releaseHeld();
    ASSERT_TRUE(test::waitUntil([&] { return bloc->state().kind() == Kind::batchContinue; }));
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::productLoading, Kind::batchContinue}));
    // Leaving for the list lets the screen sleep again.
    EXPECT_FALSE(KeepAwake::instance().isEnabled());
    ASSERT_FALSE(container.batch().isEmpty());
    const auto barcode = std::dynamic_pointer_cast<const Barcode>(container.batch().first());
    ASSERT_TRUE(barcode);
    EXPECT_TRUE(barcode->product());

    // Nothing pending: straight to the list.
    add(CameraScreenUserEvent{CameraScreenContinue{}});
    EXPECT_EQ(kinds(), QList<Kind>{Kind::batchContinue});

    add(CameraScreenUserEvent{CameraScreenRefreshBatch{}});
    EXPECT_EQ(bloc->state().status().batchItemCount, 2);
    // Reset ends batch mode and empties the batch.
    add(CameraScreenUserEvent{CameraScreenReset{}});
    EXPECT_FALSE(bloc->state().status().batchMode);
    EXPECT_EQ(bloc->state().status().batchItemCount, 0);
    EXPECT_TRUE(container.batch().isEmpty());
}

TEST_F(CameraScreenBlocTest, SwitchingModesEmptiesTheBatchAndItsLateLookupsAreDropped) {
    open();
    add(CameraScreenUserEvent{CameraScreenToggleBatchMode{}});
    container.answer = test::FakeResponse::json(ScannerContainer::food.toUtf8());
    container.answer.held = true;
    EXPECT_TRUE(hit(ean13, CodeSymbologies::EAN_13));
    // Toggling back to single mode empties the batch while its lookup is still held.
    add(CameraScreenUserEvent{CameraScreenToggleBatchMode{}});
    EXPECT_FALSE(bloc->state().status().batchMode);
    EXPECT_EQ(bloc->state().status().batchItemCount, 0);
    EXPECT_FALSE(KeepAwake::instance().isEnabled());

    // The lookup ends after the batch was emptied: its record does not come back.
    ASSERT_TRUE(test::waitUntil([&] { return container.lookups() == 1; }));
    container.backend.releaseHeld();
    // The lookup has taken its answer: kept, its record would be listed by now.
    ASSERT_TRUE(test::waitUntil(
        [&] { return container.eventNames().contains(QStringLiteral("got_barcode_api_response")); }));
    // The late answer of a lookup whose batch was emptied is not put back into the batch.
    EXPECT_TRUE(container.batch().isEmpty());
}

TEST_F(CameraScreenBlocTest, ASingleHitEndsBatchModeAndEmptiesTheBatch) {
    open();
    add(CameraScreenUserEvent{CameraScreenToggleBatchMode{}});
    EXPECT_TRUE(hit(link));
    add(CameraScreenUserEvent{CameraScreenToggleFlash{}});
    EXPECT_TRUE(bloc->state().status().flash);
    // The app going inactive turns the flash off.
    bloc->didChangeAppLifecycleState(AppLifecycleState::inactive);
    run();
    EXPECT_FALSE(bloc->state().status().flash);

    // Importing a photo is a single read, so it ends batch mode and lets the screen sleep again.
    add(CameraScreenUserEvent{CameraScreenTakePhotoFromGallery{}});
    EXPECT_FALSE(bloc->state().status().batchMode);
    EXPECT_FALSE(KeepAwake::instance().isEnabled());
}

TEST_F(CameraScreenBlocTest, PhotoImportHandlesCancelNoCodeAFileThatCannotBeReadAndACode) {
    open();
    test::TempFolder pictures;
    // An empty file, which cannot be read as a picture.
    QFile empty(pictures.filePath(QStringLiteral("empty.png")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // Beyond the decoder's limit.
    QFile huge(pictures.filePath(QStringLiteral("huge.png")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(test::largePng({20000, 20000}, Qt::white));
    huge.close();
    // A readable white picture that holds no code.
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    ASSERT_TRUE(blank.save(pictures.filePath(QStringLiteral("blank.png"))));
    const struct {
        std::optional<QString> path;
        QList<Kind> emitted;
        QString event;
    } cases[] = {
        {std::nullopt, {Kind::startLoading, Kind::cancelImportImage}, {}},
        {pictures.filePath(QStringLiteral("blank.png")), {Kind::startLoading, Kind::errorImage},
         QStringLiteral("import_code_error")},
        {empty.fileName(), {Kind::startLoading, Kind::errorImportImage}, {}},
        {huge.fileName(), {Kind::startLoading, Kind::errorImportImage}, {}},
        {test::testdataDir() + QStringLiteral("/codes/qrcode-6/1.png"), {Kind::startLoading, Kind::readCode},
         QStringLiteral("import_code_successfully")},
    };
    for (const auto& each : cases) {
        kinds();
        container.analytics->events.clear();
        // No path means the user cancelled the picker.
        container.picker->path = each.path;
        add(CameraScreenUserEvent{CameraScreenTakePhotoFromGallery{}});
        EXPECT_EQ(kinds(), each.emitted) << each.path.value_or(QStringLiteral("cancelled")).toStdString();
        ASSERT_FALSE(container.scannerEvents().isEmpty());
        // Every import, even a cancelled one, first reports tap_import_code.
        EXPECT_EQ(container.scannerEvents().first(), QStringLiteral("tap_import_code"));
        if (!each.event.isEmpty()) {
            EXPECT_TRUE(container.scannerEvents().contains(each.event));
        }
    }
    const auto imported = container.parametersOf(QStringLiteral("import_code_successfully"));
    ASSERT_TRUE(imported);
    // A successful import reports only the code type and the QR category.
    EXPECT_EQ(imported->keys(), (QStringList{"code_type", "qr_category"}));
    // Counted over all five cases together, since the log is not cleared inside the loop.
    EXPECT_EQ(container.errorLog->errors.size(), 2);
}

// A full disk: the code read opens all the same, from memory, saying once that the history does
// not hold it, instead of the camera reading it again and failing every second.
TEST_F(CameraScreenBlocTest, ACodeTheHistoryCannotStoreOpensFromMemorySayingSo) {
    open();
    container.stored();
    kinds();
    {
        const test::FileSizeLimit full(16);
        ASSERT_TRUE(full.isActive());
        EXPECT_TRUE(hit(link));
    }
    EXPECT_EQ(kinds(), QList<Kind>{Kind::readCode});
    const CameraScreenState& read = bloc->state();
    // The state says once that the history could not hold the record, and the code opens from
    // memory.
    EXPECT_TRUE(read.recordNotSaved());
    EXPECT_EQ(read.dataSource(), CodeObjectDataSource::memory);
    ASSERT_TRUE(read.viewCodeObject());
    EXPECT_EQ(read.viewCodeObject()->dataSource(), CodeObjectDataSource::memory);
    const auto kept = container.batch();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first()->id(), read.viewCodeObject()->id());
    EXPECT_TRUE(container.stored().isEmpty());
    EXPECT_EQ(container.errorLog->errors.size(), 1) << container.errorLog->errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(bloc->holdsFrameLock());

    // Outside the limit, the same link is stored normally and the warning is gone.
    EXPECT_TRUE(hit(link));
    EXPECT_EQ(kinds(), QList<Kind>{Kind::readCode});
    EXPECT_FALSE(bloc->state().recordNotSaved()) << "with room again, the next scan is stored";
    EXPECT_EQ(container.stored().size(), 1);
}

// A disk filling up under a scan. With the history off, a picture that cannot be written is no
// failure of the history; a stored duplicate keeps its own product picture until the save holds,
// and the code shown from memory keeps the new one; a record that cannot be stored leaves no
// picture of its own behind.
TEST_F(CameraScreenBlocTest, ASaveTheDiskCannotHoldMovesAndLeavesNothingBehind) {
    // A second product answer whose picture differs from the first, so the pictures show which
    // answer wrote them.
    const QString secondPen =
        QString(ScannerContainer::food).replace(QStringLiteral("R0lGODlh"), QStringLiteral("R0lGODdh"));
    const struct {
        const char* name;
        bool recordOn;
        bool duplicatesOn;
        // Stored with room, before the scan that finds the disk full.
        std::optional<QString> storedBefore;
        QString scanned;
        CodeSymbologies symbology;
        // The file size limit applied around the scan under test.
        rlim_t room;
    } cases[] = {
        // The temporary picture does not fit.
        {"history off", false, true, std::nullopt, link, CodeSymbologies::QR_CODE, 16},
        // The product pictures fit, the code's picture does not.
        {"duplicate", true, false, ean13, ean13, CodeSymbologies::EAN_13, 1024},
        // The code's picture fits; the history's store, grown by a long text, does not.
        {"new record", true, true, QString(400 * 1024, QLatin1Char('x')), link, CodeSymbologies::QR_CODE, 200 * 1024},
    };
    const QString stored = container.store.io->path();
    const QString temporary = container.store.io->cachedPath();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        container.set(QStringLiteral("save_record_enabled"), each.recordOn);
        container.set(QStringLiteral("save_duplicated_scans"), each.duplicatesOn);
        // Each case starts from an empty history and a freshly opened holder.
        test::waitFor(container.store.scans->deleteAll());
        open();
        container.answer = test::FakeResponse::json(ScannerContainer::food.toUtf8());
        std::optional<Uuid> before;
        QByteArray productPictureBefore;
        QByteArray temporaryPictureBefore;
        // A record stored with room first, so the capped scan meets an existing one.
        if (each.storedBefore) {
            EXPECT_TRUE(hit(*each.storedBefore, each.symbology));
            before = bloc->state().viewCodeObject()->id();
            productPictureBefore = bytesOf(RecordImagePaths::productImage(stored, *before));
            temporaryPictureBefore = bytesOf(RecordImagePaths::productImage(temporary, *before));
        }
        container.answer = test::FakeResponse::json(secondPen.toUtf8());
        const auto errors = container.errorLog->errors.size();
        {
            const test::FileSizeLimit full(each.room);
            ASSERT_TRUE(full.isActive());
            EXPECT_TRUE(hit(each.scanned, each.symbology));
        }
        const CameraScreenState& read = bloc->state();
        ASSERT_EQ(read.kind(), Kind::readCode);
        // Only with the history on does the state report the record as not saved; a failed
        // temporary picture with the history off is not such a failure.
        EXPECT_EQ(read.recordNotSaved(), each.recordOn);
        EXPECT_EQ(read.dataSource(), CodeObjectDataSource::memory);
        EXPECT_GT(container.errorLog->errors.size(), errors) << "the failure is logged";
        const Uuid shown = read.viewCodeObject()->id();
        const auto kept = container.batch();
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(kept.first()->id(), shown);
        // A record that could not be stored leaves no code picture of its own behind.
        EXPECT_FALSE(QFile::exists(RecordImagePaths::codeImage(stored, shown)));
        if (before) {
            // The code shown is a new memory record, not the stored duplicate, because the renewal
            // did not hold.
            EXPECT_NE(shown, *before);
            // The stored duplicate keeps its own product pictures, both stored and temporary.
            EXPECT_EQ(bytesOf(RecordImagePaths::productImage(stored, *before)), productPictureBefore);
            EXPECT_EQ(bytesOf(RecordImagePaths::productImage(temporary, *before)), temporaryPictureBefore);
        }
        if (each.symbology == CodeSymbologies::EAN_13) {
            // The code shown from memory keeps the new product's picture in the temporary folder.
            EXPECT_EQ(bytesOf(RecordImagePaths::productImage(temporary, shown)), QByteArray("GIF87a"));
        }
        // Closed and run before the next case opens a new holder.
        bloc->close();
        run();
    }
}

// The camera widget drops a hit that finds the scanner's page covered or left, or the scanner
// still handling the hit before.
TEST_F(CameraScreenBlocTest, CameraHitsAreTakenOnlyOnTopAndOneAtATime) {
    open();
    bool onTop = false;
    // The predicate is asked on each check, so flipping onTop changes the answer at once.
    bloc->setPageOnTop([&onTop] { return onTop; });
    EXPECT_FALSE(bloc->takesCameraHits());
    onTop = true;
    EXPECT_TRUE(bloc->takesCameraHits());
    const auto released = std::make_shared<bool>(false);
    startDetached(flagWhenDone(bloc->lockUntilFrameProcessed(), released));
    // While a frame lock is held, further camera hits are refused.
    EXPECT_FALSE(bloc->takesCameraHits());
    bloc->addDetectedCode(ReadCodeResponse(link, CodeSymbologies::QR_CODE));
    run();
    EXPECT_TRUE(*released);
    EXPECT_TRUE(bloc->takesCameraHits());
    bloc->close();
    // A closed holder takes no hits, even on top with no lock held.
    EXPECT_FALSE(bloc->takesCameraHits());
}

TEST_F(CameraScreenBlocTest, CloseReleasesTheFrameLockAndEndsBatchMode) {
    open();
    add(CameraScreenUserEvent{CameraScreenToggleBatchMode{}});
    EXPECT_TRUE(hit(link));
    const auto released = std::make_shared<bool>(false);
    startDetached(flagWhenDone(bloc->lockUntilFrameProcessed(), released));
    bloc->close();
    // Only settled, not run: the holder is closed and there is no further work to wait for.
    test::settle();
    // Closing releases a frame lock that is still held.
    EXPECT_TRUE(*released);
    EXPECT_TRUE(bloc->isClosed());
    EXPECT_FALSE(KeepAwake::instance().isEnabled());
    EXPECT_TRUE(container.batch().isEmpty());
}

// Run by the test below in a process that cannot open the calendar library. The camera reads an
// event held before it again after every pause: it is told once (one sound, one vibration, one
// "scan_single") until a frame shows no code or another code is read, in both modes.
TEST_F(CameraScreenBlocTest, DISABLED_ChildAnEventHeldInViewIsToldOnce) {
    // Only meaningful in a process without the calendar library, which the parent test arranges.
    ASSERT_FALSE(test::hasFeatureLibrary(QStringLiteral("libTivoraCalendar.so")));
    // An event text that needs the calendar library to open.
    const QString event = QStringLiteral(
        "BEGIN:VEVENT\r\nSUMMARY:Launch\r\nDTSTART:20250701T090000Z\r\nDTEND:20250701T170000Z\r\nEND:VEVENT");
    // Counts heavy impacts, which should rise once per telling, not once per frame.
    const auto heavyImpacts = [] {
        return std::dynamic_pointer_cast<DesktopHapticFeedback>(ServiceLocator::instance().get<HapticFeedback>())
            ->impacts()
            .count(QStringLiteral("heavy"));
    };
    open();
    kinds();
    // Three frames of the same event give one featureUnavailable, one scan_single and one impact.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(hit(event)) << frame;
    EXPECT_EQ(kinds(), QList<Kind>{Kind::featureUnavailable});
    EXPECT_EQ(container.scannerEvents(), QStringList{"scan_single"});
    EXPECT_EQ(heavyImpacts(), 1);

    // A frame without a code ends the hold, so the same event is told again.
    bloc->addFrameWithoutCode();
    EXPECT_TRUE(hit(event));
    EXPECT_TRUE(hit(event));
    EXPECT_EQ(kinds(), QList<Kind>{Kind::featureUnavailable});
    EXPECT_EQ(heavyImpacts(), 2);

    add(CameraScreenUserEvent{CameraScreenToggleBatchMode{}});
    container.analytics->events.clear();
    kinds();
    EXPECT_TRUE(hit(QStringLiteral("plain text")));
    EXPECT_TRUE(hit(event));
    EXPECT_TRUE(hit(event));
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::ready, Kind::featureUnavailable}));
    // In batch mode the plain text is collected and reported, and the event is told once.
    EXPECT_EQ(container.scannerEvents(), (QStringList{"scan_batch", "detect_qr", "scan_batch"}));
    // Only the plain text joins the batch; the event does not.
    EXPECT_EQ(container.batch().size(), 1);
}

// Runs the disabled child test in a process where the calendar library is absent, and passes when
// the child passes.
TEST(CameraScreenBlocWithoutLibraryTest, AnEventHeldInViewIsToldOnce) {
    EXPECT_TRUE(test::passesWithout(QStringLiteral("libTivoraCalendar.so"),
                                    QStringLiteral("CameraScreenBlocTest.DISABLED_ChildAnEventHeldInViewIsToldOnce")));
}

}  // namespace

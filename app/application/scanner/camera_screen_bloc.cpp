/*
 * Drives the camera screen: detected, typed-in and imported codes become records that are either
 * looked up and stored one at a time or collected into a batch in the memory store. Events go
 * through two queues, automatic and user, each drained in order by one detached coroutine that
 * keeps the bloc alive; the two queues can interleave. A camera hit is held by
 * lockUntilFrameProcessed until releaseFrame runs, which ContinueScan does at its end, as do the
 * repeated-unreadable path and close. Batch product lookups run detached and carry a generation
 * number, so clearing or leaving the batch keeps their late results out of the store. status_ is
 * replaced by changed copies and goes out with each emitted state.
 */
#include "application/scanner/camera_screen_bloc.h"

#include "application/scanner/lookup_failure.h"
#include "application/notifications/remote_notification_service.h"
#include "application/scanner/reidentified_product.h"
#include "application/scanner/stored_duplicate.h"
#include "application/scanner/camera_access.h"
#include "core/async/completer.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/errors/stack_trace.h"
#include "core/plugins/feature_library.h"
#include "core/sound/core_sound_effects.h"
#include "core/time/clock.h"
#include "domain/analytics/analytics_service.h"
#include "domain/analytics/error_log_service.h"
#include "domain/codes/barcode.h"
#include "domain/config/app_config_service.h"
#include "domain/device/prevent_device_sleep_service.h"
#include "domain/parsing/code_object_message_factory.h"
#include "domain/permissions/permission_service.h"
#include "domain/products/retrieve_product_from_barcode.h"
#include "domain/scanner/camera_manager_service.h"
#include "domain/scanner/image_picker_service.h"
#include "domain/scanner/malformed_image_picker_exception.h"
#include "domain/scanner/read_code_object_from_image.h"
#include "domain/settings/get_user_config_service.h"
#include "domain/storage/scan_record_repository.h"
#include "infrastructure/scanner/reader_camera_controller.h"
#include "infrastructure/scanner/reader_camera_widget_state.h"
#include "infrastructure/storage/file_access_exception.h"
#include "infrastructure/storage/io_image_barcode_product_repository.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "platform/haptics/haptic_feedback.h"
#include "ui/codes/view_code_object_factory.h"
#include "ui/shell/app_lifecycle_state.h"

#include <QGuiApplication>
#include <QTimer>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// Each batch save holds the frame this long before the count is read and the frame released,
// spacing out hits on a code held in view.
constexpr auto batchPause = 300ms;

// Null when the record is not a Barcode; used throughout as the test for whether a product lookup
// applies.
std::shared_ptr<const Barcode> asBarcode(const std::shared_ptr<const CodeObject>& record) {
    return std::dynamic_pointer_cast<const Barcode>(record);
}

// The product of a batch barcode, found while the camera goes on; dropped when its batch is gone.
QCoro::Task<> lookUpBatchProduct(std::shared_ptr<const Barcode> barcode, std::shared_ptr<int> generation,
                                 int startedIn, std::shared_ptr<Completer> done,
                                 std::shared_ptr<RetrieveProductFromBarcode> retrieveProduct,
                                 std::shared_ptr<ScanRecordRepository> memoryRecords,
                                 std::shared_ptr<ErrorLogService> errorLog) {
    // generation is shared with the bloc and startedIn is its value when the lookup began; if the
    // batch was dropped meanwhile the counter has moved on, and the found product is not saved.
    try {
        const auto found = co_await retrieveProduct->execute(barcode);
        if (*generation == startedIn)
            co_await memoryRecords->save(found);
    } catch (...) {
        // Failures that isExpectedLookupFailure accepts are dropped silently; any other is logged
        // detached.
        if (!isExpectedLookupFailure(std::current_exception()))
            startDetached(errorLog->logError(std::current_exception(), StackTrace::current()));
    }
    // Reached after a success and after a caught failure alike, so allSettled and the waiting
    // check in CameraScreenContinue are not left waiting on it.
    done->complete();
}

// Waits on each completer in turn, so it finishes once all are complete, whatever order they
// complete in; a failed lookup still completes its completer.
QCoro::Task<> allSettled(QList<std::shared_ptr<Completer>> lookups) {
    for (const auto& lookup : lookups)
        co_await Completer::future(lookup);
}

// Type name for the import analytics event: a barcode's own type, else DataMatrix or AztecCode,
// and QR for QR codes and for a non-Barcode record whose encoding says barcode.
QString importCodeType(const CodeObject& record) {
    if (const auto* barcode = dynamic_cast<const Barcode*>(&record))
        return BarcodeTypes::toString(barcode->barcodeType());
    switch (record.encodingType()) {
    case EncodingType::dataMatrix:
        return QStringLiteral("DataMatrix");
    case EncodingType::aztec:
        return QStringLiteral("AztecCode");
    case EncodingType::qr:
    case EncodingType::barcode:
        break;
    }
    return QStringLiteral("QR");
}

}  // namespace

// Collaborators come from the service locator; the memory store is the repository registered under
// its own name, apart from the history repository. The bloc starts ready with an empty status.
CameraScreenBloc::CameraScreenBloc()
    : Cubit(CameraScreenState::ready({})),
      viewFactory_(ServiceLocator::instance().get<ViewCodeObjectFactory>()),
      scanRecords_(ServiceLocator::instance().get<ScanRecordRepository>()),
      memoryRecords_(ServiceLocator::instance().get<ScanRecordRepository>(QStringLiteral("inMemoryScanRecordRepository"))),
      analytics_(ServiceLocator::instance().get<AnalyticsService>()),
      imagePicker_(ServiceLocator::instance().get<ImagePickerService>()),
      readFromImage_(ServiceLocator::instance().get<ReadCodeObjectFromImage>()),
      permissions_(ServiceLocator::instance().get<PermissionService>()),
      userConfig_(ServiceLocator::instance().get<GetUserConfigService>()),
      retrieveProduct_(ServiceLocator::instance().get<RetrieveProductFromBarcode>()),
      errorLog_(ServiceLocator::instance().get<ErrorLogService>()),
      io_(ServiceLocator::instance().get<PlatformIOProvider>()),
      preventSleep_(ServiceLocator::instance().get<PreventDeviceSleepService>()),
      remoteNotifications_(ServiceLocator::instance().get<IRemoteNotificationService>()),
      appConfig_(ServiceLocator::instance().get<AppConfigService>()),
      cameraManager_(ServiceLocator::instance().get<CameraManagerService>()),
      haptics_(ServiceLocator::instance().get<HapticFeedback>()),
      cameraController_(std::make_shared<ReaderCameraController>()) {
    // Without a QGuiApplication no lifecycle changes reach the bloc, so neither the permission
    // recheck on resume nor the flash switch-off on going inactive happens.
    if (qGuiApp)
        lifecycle_ = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                             [this](Qt::ApplicationState state) { didChangeAppLifecycleState(appLifecycleStateFrom(state)); });
    // Added once the owner holds the bloc, so that the family can keep it alive while it runs.
    QTimer::singleShot(0, this, [this] { add(CameraScreenAutomaticEvent{CameraScreenStartup{}}); });
}

CameraScreenBloc::~CameraScreenBloc() = default;

// Events added after close are dropped. Otherwise the event is queued and a drain is started only
// when none runs for this family; a running drain picks it up, which keeps the family's events in
// order.
void CameraScreenBloc::add(CameraScreenAutomaticEvent event) {
    if (isClosed())
        return;
    automatic_.queue.push_back(std::move(event));
    if (!automatic_.draining)
        startDetached(drain(shared_from_this(), &CameraScreenBloc::automatic_));
}

// Same as the automatic add, for the user family; the two drain independently, so a user event can
// run while an automatic one is suspended.
void CameraScreenBloc::add(CameraScreenUserEvent event) {
    if (isClosed())
        return;
    user_.queue.push_back(std::move(event));
    if (!user_.draining)
        startDetached(drain(shared_from_this(), &CameraScreenBloc::user_));
}

// The drain owns a shared_ptr to the bloc, so the bloc lives until the queue is empty; draining is
// set before the first suspension, so an add made during a handler only queues.
template <class Event>
QCoro::Task<> CameraScreenBloc::drain(std::shared_ptr<CameraScreenBloc> self, Family<Event> CameraScreenBloc::*family) {
    Family<Event>& events = (*self).*family;
    events.draining = true;
    while (!events.queue.empty()) {
        // Moved out and popped before the handler runs, because the handler may add more events to
        // this same queue.
        Event next = std::move(events.queue.front());
        events.queue.pop_front();
        try {
            // A failing handler is reported and the loop goes on with the next event rather than
            // stopping the family.
            co_await std::visit([&self](auto& event) { return self->on(std::move(event)); }, next);
        } catch (...) {
            reportUnhandledFailure(std::current_exception());
        }
    }
    events.draining = false;
}

// Hits are taken only while the bloc is open, while no frame is locked and, when a top-page check
// is set, while it reports the page on top.
bool CameraScreenBloc::takesCameraHits() const {
    return !isClosed() && !releaseFrameProcessed_ && (!pageOnTop_ || pageOnTop_());
}

// Storing the release closure also makes takesCameraHits false; the caller stays suspended until
// releaseFrame runs the closure.
QCoro::Task<> CameraScreenBloc::lockUntilFrameProcessed() {
    auto released = std::make_shared<Completer>();
    releaseFrameProcessed_ = [released] { released->complete(); };
    co_await Completer::future(released);
}

void CameraScreenBloc::addDetectedCode(ReadCodeResponse hit) {
    add(CameraScreenAutomaticEvent{CameraScreenDetectedCode{hit.text(), hit.symbology()}});
}

void CameraScreenBloc::addInsertedCode(std::shared_ptr<const Barcode> barcode) {
    add(CameraScreenAutomaticEvent{CameraScreenCodeInserted{std::move(barcode)}});
}

// Does nothing when no frame is locked. A moved-from std::function is left in a valid but
// unspecified state, so the member is cleared explicitly before the call, and hits are allowed
// again by the time the waiter resumes.
void CameraScreenBloc::releaseFrame() {
    if (!releaseFrameProcessed_)
        return;
    const auto release = std::move(releaseFrameProcessed_);
    releaseFrameProcessed_ = nullptr;
    release();
}

void CameraScreenBloc::logEvent(const QString& name, std::optional<ValueMap> parameters) {
    startDetached(analytics_->logEvent(name, std::move(parameters)));
}

void CameraScreenBloc::logError(std::exception_ptr error) {
    startDetached(errorLog_->logError(error, StackTrace::current()));
}

// Called from inside a catch handler, so std::current_exception is the refusal being handled.
void CameraScreenBloc::failImport(const MalformedImagePickerException& refused) {
    logError(std::current_exception());
    emit(CameraScreenState::errorImportImage(status_, refused.noPicture()));
}

void CameraScreenBloc::logUnlessExpected(std::exception_ptr error) {
    if (!isExpectedLookupFailure(error))
        logError(error);
}

// Forgets the completers, so CameraScreenContinue no longer waits on them, and bumps the shared
// generation so their products are not saved; the lookups themselves run on.
void CameraScreenBloc::dropPendingBatchLookups() {
    pendingBatchLookups_.clear();
    ++*batchGeneration_;
}

bool CameraScreenBloc::cancelProductLookup() {
    return productLookup_.cancel();
}

// Single-mode baseline: flash flag off, batch mode off with a count of zero, and the screen
// allowed to sleep.
void CameraScreenBloc::resetStatus() {
    status_ = status_.copyWith({.flash = false, .batchMode = false, .batchItemCount = 0});
    preventSleep_->allowSleep();
}

QCoro::Task<> CameraScreenBloc::on(CameraScreenStartup) {
    // Read before readCameraAccess, which sets the asked flag the first time it asks.
    const bool askedBefore = status_.cameraPermissionAsked;
    std::function<void(std::exception_ptr)> log = [this](std::exception_ptr error) { logError(std::move(error)); };
    const bool permissionRead = co_await readCameraAccess(&status_, cameraManager_, permissions_, std::move(log));
    if (permissionRead) {
        // Access given in the system settings lets the prompt show again after a later refusal.
        if (askedBefore && status_.cameraPermission)
            isPermissionPromptShown_ = false;
        emitReady();
    }
    // Push registration starts detached on each startup when the remote flag is on, whatever the
    // camera permission.
    if (appConfig_->getBool(QStringLiteral("prompt_notification_enabled")))
        startDetached(remoteNotifications_->registerDeviceAndRequestPushNotifications());
}

// Nothing to recheck until the permission has been asked once. Once it is granted, the prompt may
// show again after a later refusal and the resume poller stops.
QCoro::Task<> CameraScreenBloc::on(CameraScreenRecheckCameraPermission) {
    if (!status_.cameraPermissionAsked)
        co_return;
    const bool granted = co_await permissions_->hasCameraPermission();
    status_ = status_.copyWith({.cameraPermission = granted});
    if (status_.cameraPermission) {
        isPermissionPromptShown_ = false;
        poller_.stop();
    }
    emitReady();
}

QCoro::Task<> CameraScreenBloc::on(CameraScreenDetectedCode event) {
    const ReadCodeResponse hit(event.text, event.symbology);
    // A code whose kind cannot be read here is told once, as a read code is handled once, though
    // the camera reads it again after every pause while it stays before it.
    if (unreadableInView_ == hit) {
        releaseFrame();
        co_return;
    }
    // Any other hit clears the remembered code, so the unreadable one is told again once a
    // different code has been read in between.
    unreadableInView_.reset();
    logEvent(status_.batchMode ? QStringLiteral("scan_batch") : QStringLiteral("scan_single"));
    if (userConfig_->isSoundActive())
        startDetached(CoreSoundEffects::instance().playScanClick());
    if (userConfig_->isVibrationActive())
        haptics_->heavyImpact();
    const auto factory = ServiceLocator::instance().get<CodeObjectMessageFactory>();
    std::shared_ptr<const CodeObject> record;
    try {
        // Exceptions other than FeatureUnavailable leave this handler and are reported by the
        // drain.
        record = co_await factory->execute(event.text, event.symbology);
    } catch (const FeatureUnavailable&) {
        // Logged by the library. Nothing is stored, and with no record pending the next step
        // only lets the camera go on.
        currentCodeObject_ = nullptr;
        // Remembered so that the same text and symbology read again only releases the frame.
        unreadableInView_ = hit;
        emit(CameraScreenState::featureUnavailable(status_));
        add(CameraScreenUserEvent{CameraScreenContinueScan{}});
        co_return;
    }
    // Held until ContinueScan runs and reads it.
    currentCodeObject_ = record;
    // Only barcodes, QR and Aztec codes send a detect event; other encodings send none.
    if (const auto barcode = asBarcode(record)) {
        logEvent(QStringLiteral("detect_barcode"), ValueMap{{QStringLiteral("code_type"), BarcodeTypes::toString(barcode->barcodeType())}});
    } else if (record->encodingType() == EncodingType::qr) {
        logEvent(QStringLiteral("detect_qr"),
                 ValueMap{{QStringLiteral("code_type"), QStringLiteral("QR")},
                          {QStringLiteral("qr_category"), record->serializeCodeObjectDataType()},
                          {QStringLiteral("character_number_read_qr"), static_cast<qint64>(record->message().size())}});
    } else if (record->encodingType() == EncodingType::aztec) {
        logEvent(QStringLiteral("detect_aztec"),
                 ValueMap{{QStringLiteral("qr_category"), record->serializeCodeObjectDataType()}});
    }
    // Queued as a user event, so storing runs in order with the user's toggles and resets rather
    // than beside them.
    add(CameraScreenUserEvent{CameraScreenContinueScan{}});
}

// A typed-in barcode skips sound, haptics and the unreadable check but is stored through the same
// ContinueScan path; with no frame locked, its releaseFrame does nothing.
QCoro::Task<> CameraScreenBloc::on(CameraScreenCodeInserted event) {
    currentCodeObject_ = event.barcode;
    logEvent(QStringLiteral("write_code"),
             ValueMap{{QStringLiteral("code_type"), BarcodeTypes::toString(event.barcode->barcodeType())}});
    add(CameraScreenUserEvent{CameraScreenContinueScan{}});
    co_return;
}

QCoro::Task<> CameraScreenBloc::on(CameraScreenContinueScan) {
    // With no pending record, as after FeatureUnavailable, the handler only releases the frame.
    if (currentCodeObject_) {
        try {
            if (status_.batchMode) {
                co_await handleBatchScan(currentCodeObject_);
                const auto batch = co_await memoryRecords_->readAll();
                // Counted by reading the memory store back after the save, so the badge shows what
                // the store holds.
                status_ = status_.copyWith({.batchItemCount = static_cast<int>(batch.size())});
                emitReady();
            } else {
                const auto handled = co_await handleScan(currentCodeObject_);
                if (handled.calledOff) {
                    // Kept in the history as a code not looked up, shown nowhere: the camera
                    // analyses again.
                    cameraController_->startCameraAnalysis();
                    emit(CameraScreenState::lookupCalledOff(status_, handled.notSaved));
                } else {
                    // scanned only when the history is on and the save went through; memory when
                    // the history is off or the record was kept in memory instead. Example:
                    // history on and a full disk gives notSaved true, so memory.
                    const auto dataSource = userConfig_->isRecordEnabled() && !handled.notSaved
                                                ? CodeObjectDataSource::scanned
                                                : CodeObjectDataSource::memory;
                    emit(CameraScreenState::readCode(status_, viewFactory_->execute(handled.record, dataSource),
                                                     dataSource, handled.productLookup, handled.notSaved));
                }
                currentCodeObject_ = nullptr;
            }
        } catch (...) {
            // Scanning goes on: the loader goes, the camera analyses again and the user is told.
            logError(std::current_exception());
            currentCodeObject_ = nullptr;
            cameraController_->startCameraAnalysis();
            emit(CameraScreenState::scanFailed(status_));
        }
    }
    // Reached on every path through this handler, including after a caught failure, so the camera
    // takes hits again.
    releaseFrame();
}

QCoro::Task<CameraScreenBloc::HandledScan> CameraScreenBloc::handleScan(std::shared_ptr<const CodeObject> record) {
    // Leaving the batch behind: pending batch lookups are dropped and the memory store emptied
    // before the single record is handled.
    dropPendingBatchLookups();
    co_await memoryRecords_->deleteAll();
    resetStatus();
    ProductLookupOutcome lookup = ProductLookupOutcome::none;
    bool calledOff = false;
    if (const auto barcode = asBarcode(record)) {
        // Analysis pauses and the loader shows only for barcodes; the lookup runs under
        // productLookup_, so cancelProductLookup can call it off.
        cameraController_->stopCameraAnalysis();
        emit(CameraScreenState::productLoading(status_, barcode->message(), false));
        try {
            // On success the record becomes the looked-up one; on a failure the record read is
            // saved unchanged.
            record = co_await productLookup_.run(retrieveProduct_->execute(barcode), retrieveProduct_);
        } catch (const LoadCancelled&) {
            // The code read stays, as one whose lookup failed: the history looks it up when opened.
            calledOff = true;
        } catch (...) {
            logUnlessExpected(std::current_exception());
            // lookupOutcomeOf turns the caught failure into the outcome shown with the result.
            lookup = lookupOutcomeOf(std::current_exception());
        }
    }
    std::shared_ptr<const CodeObject> stored;
    // The failure is handled after the try block, because co_await is not allowed inside a catch
    // handler and keepInMemory must be awaited.
    std::exception_ptr saveFailure;
    try {
        stored = co_await prepareAndSaveScanRecord(record);
    } catch (...) {
        saveFailure = std::current_exception();
    }
    if (saveFailure) {
        // The code read is kept all the same, in memory, where its result shows it from, and the
        // user told once that the history does not hold it, rather than the camera reading it
        // again and failing anew.
        logError(saveFailure);
        co_await keepInMemory(record);
        stored = record;
    }
    // notSaved is true only when the history save failed.
    co_return HandledScan{std::move(stored), lookup, saveFailure != nullptr, calledOff};
}

QCoro::Task<std::shared_ptr<const CodeObject>> CameraScreenBloc::prepareAndSaveScanRecord(
    std::shared_ptr<const CodeObject> record) {
    // With the history off the record goes only to the memory store, and a failed picture write
    // still counts as listed.
    if (!userConfig_->isRecordEnabled()) {
        try {
            co_await memoryRecords_->save(record, true);
        } catch (const FileAccessException&) {
            // Only its picture could not be written (a full disk): the code is listed all the same,
            // and the history, switched off, has nothing to say.
            logError(std::current_exception());
        }
        co_return record;
    }
    std::shared_ptr<const CodeObject> toSave = record;
    // The stored duplicate that takes over the new product's picture once the save holds.
    std::optional<Uuid> productPictureTaker;
    // With duplicates off, an earlier record with the same message, picked by storedDuplicate, is
    // stored in place of a new entry.
    if (!userConfig_->isDuplicateEnabled()) {
        const auto stored = co_await scanRecords_->readWithMessage(record->message());
        const auto found = storedDuplicate(stored, *record);
        const auto foundBarcode = asBarcode(found);
        const auto newBarcode = asBarcode(record);
        // For two barcodes, the stored one keeps its own id, takes the new lookup's retrieved flag
        // and marketplace URL, and takes the new product reidentified to the stored id.
        if (foundBarcode && newBarcode) {
            std::shared_ptr<const Product> product;
            if (newBarcode->product()) {
                productPictureTaker = found->id();
                product = reidentifiedProduct(*newBarcode->product(), found->id());
            }
            toSave = foundBarcode->copyWith({.product = product,
                                             .isProductRetrieved = newBarcode->isProductRetrieved(),
                                             .marketPlaceUrl = newBarcode->marketPlaceUrl()});
        } else if (found) {
            // A non-barcode duplicate is saved again as it was stored, and the new record is not
            // added.
            toSave = found;
        }
    }
    co_await scanRecords_->save(toSave, true);
    // Runs only after the save returned, so a failing save throws before any picture file is
    // touched.
    if (productPictureTaker)
        takeOverProductPicture(*productPictureTaker, record->id());
    // Returns what was stored; for a duplicate this carries the stored id, not the new record's.
    co_return toSave;
}

// Hands the new record's product picture to the stored duplicate and saves it under the stored id;
// a file failure only loses the picture.
void CameraScreenBloc::takeOverProductPicture(const Uuid& storedId, const Uuid& newId) {
    try {
        IOImageBarcodeProductRepository::changeBarcodeProductId(*io_, storedId, newId);
        IOImageBarcodeProductRepository(io_).saveIO(storedId);
    } catch (const FileAccessException&) {
        // The record holds; only its product's picture is missing.
        logError(std::current_exception());
    }
}

// Fallback after a failed history save; a file failure here is not logged again.
QCoro::Task<> CameraScreenBloc::keepInMemory(std::shared_ptr<const CodeObject> record) {
    try {
        co_await memoryRecords_->save(record, true);
    } catch (const FileAccessException&) {
        // Its picture cannot be written to the full disk either; the record is listed all the
        // same, and the failure to store it was told already.
    }
}

QCoro::Task<> CameraScreenBloc::handleBatchScan(std::shared_ptr<const CodeObject> record) {
    // Saved at once; a barcode's lookup then runs detached with the current generation and a
    // completer, so scanning does not wait for it.
    co_await memoryRecords_->save(record);
    if (const auto barcode = asBarcode(record)) {
        auto done = std::make_shared<Completer>();
        pendingBatchLookups_.append(done);
        startDetached(lookUpBatchProduct(barcode, batchGeneration_, *batchGeneration_, done, retrieveProduct_,
                                         memoryRecords_, errorLog_));
    }
    // Holds the frame before the count refresh and frame release that follow in ContinueScan.
    co_await Clock::current().delay(batchPause);
}

// Leaving for the batch list: flash flag off and sleep allowed. If any batch lookup still runs,
// analysis pauses and a loader shows until all settle.
QCoro::Task<> CameraScreenBloc::on(CameraScreenContinue) {
    status_ = status_.copyWith({.flash = false});
    preventSleep_->allowSleep();
    // Copied so that dropping the lookups during the wait does not change the list being awaited.
    const auto pending = pendingBatchLookups_;
    const bool waiting = std::any_of(pending.begin(), pending.end(), [](const auto& lookup) { return !lookup->isCompleted(); });
    if (waiting) {
        cameraController_->stopCameraAnalysis();
        emit(CameraScreenState::productLoading(status_, std::nullopt, true));
        try {
            co_await productLookup_.run(allSettled(pending));
        } catch (const LoadCancelled&) {
            // The lookups go on and still reach the batch; the screen opens the camera again.
            preventSleep_->preventSleep();
            cameraController_->startCameraAnalysis();
            emitReady();
            co_return;
        }
        cameraController_->startCameraAnalysis();
    }
    emit(CameraScreenState::batchContinue(status_));
}

// The torch toggle runs detached and the flag flips at once, so the flag follows the requests made
// rather than a confirmed torch state.
QCoro::Task<> CameraScreenBloc::on(CameraScreenToggleFlash) {
    startDetached(cameraManager_->toggleTorch());
    status_ = status_.copyWith({.flash = !status_.flash});
    emitReady();
    co_return;
}

// Entering and leaving batch mode both empty the memory store and drop lookups; the screen is kept
// awake only while batch mode is on. Example: off to on prevents sleep, on to off allows it.
QCoro::Task<> CameraScreenBloc::on(CameraScreenToggleBatchMode) {
    if (status_.batchMode)
        preventSleep_->allowSleep();
    else
        preventSleep_->preventSleep();
    dropPendingBatchLookups();
    co_await memoryRecords_->deleteAll();
    status_ = status_.copyWith({.batchMode = !status_.batchMode, .batchItemCount = 0});
    emitReady();
}

QCoro::Task<> CameraScreenBloc::on(CameraScreenRefreshBatch) {
    const auto batch = co_await memoryRecords_->readAll();
    status_ = status_.copyWith({.batchItemCount = static_cast<int>(batch.size())});
    emitReady();
}

QCoro::Task<> CameraScreenBloc::on(CameraScreenReset) {
    dropPendingBatchLookups();
    // Unlike handleScan, the store is emptied detached, so the ready state may be emitted before
    // the store is empty.
    startDetached(memoryRecords_->deleteAll());
    resetStatus();
    emitReady();
    co_return;
}

// Gallery import: analysis pauses and a loader shows, batch mode and flash flags go off, and the
// screen may sleep. No bytes counts as a cancelled import; no record means the image held no
// readable code.
QCoro::Task<> CameraScreenBloc::on(CameraScreenTakePhotoFromGallery) {
    logEvent(QStringLiteral("tap_import_code"));
    cameraController_->stopCameraAnalysis();
    emit(CameraScreenState::startLoading(status_));
    status_ = status_.copyWith({.flash = false, .batchMode = false});
    preventSleep_->allowSleep();
    std::optional<QByteArray> bytes;
    try {
        bytes = co_await imagePicker_->execute();
    } catch (const MalformedImagePickerException& refused) {
        failImport(refused);
        co_return;
    }
    if (!bytes) {
        cameraController_->startCameraAnalysis();
        emit(CameraScreenState::cancelImportImage(status_));
        co_return;
    }
    std::shared_ptr<const CodeObject> record;
    try {
        record = co_await readFromImage_->execute(*bytes);
    } catch (const FeatureUnavailable&) {
        cameraController_->startCameraAnalysis();
        emit(CameraScreenState::featureUnavailable(status_));
        co_return;
    } catch (const MalformedImagePickerException& refused) {
        failImport(refused);
        co_return;
    } catch (...) {
        // Any other failure of the reader ends the import as a cancelled one.
        logError(std::current_exception());
        cameraController_->startCameraAnalysis();
        emit(CameraScreenState::cancelImportImage(status_));
        co_return;
    }
    // Set before the null check, so a failed read also clears any earlier pending record.
    currentCodeObject_ = record;
    if (!record) {
        logEvent(QStringLiteral("import_code_error"));
        cameraController_->startCameraAnalysis();
        emit(CameraScreenState::errorImage(status_));
        co_return;
    }
    ValueMap parameters{{QStringLiteral("code_type"), importCodeType(*record)}};
    // Non-barcode imports also send their data category.
    if (!asBarcode(record))
        parameters.insert(QStringLiteral("qr_category"), record->serializeCodeObjectDataType());
    logEvent(QStringLiteral("import_code_successfully"), std::move(parameters));
    // Stored through the same ContinueScan path as camera hits.
    add(CameraScreenUserEvent{CameraScreenContinueScan{}});
}

void CameraScreenBloc::didChangeAppLifecycleState(AppLifecycleState state) {
    // The resume check runs only once the permission has been asked. Going inactive with the flash
    // on queues a toggle, so the torch is turned off.
    if (state == AppLifecycleState::resumed && status_.cameraPermissionAsked) {
        QTimer::singleShot(0, this, [this] {
            if (isClosed())
                return;
            add(CameraScreenAutomaticEvent{CameraScreenRecheckCameraPermission{}});
            // Reads the status from before the queued recheck has run: the poller starts while the
            // permission was refused, and the recheck stops it once granted.
            if (status_.cameraPermission || !status_.cameraPermissionAsked) {
                poller_.stop();
            } else {
                // The poller holds only a weak pointer, so it does not keep a closed or destroyed
                // bloc alive and skips a closed one.
                const std::weak_ptr<CameraScreenBloc> weak = shared_from_this();
                poller_.start([weak] {
                    if (const auto self = weak.lock(); self && !self->isClosed())
                        self->add(CameraScreenAutomaticEvent{CameraScreenRecheckCameraPermission{}});
                });
            }
        });
    } else if (state == AppLifecycleState::inactive && status_.flash) {
        add(CameraScreenUserEvent{CameraScreenToggleFlash{}});
    }
}

void CameraScreenBloc::close() {
    // A second close does nothing. Otherwise polling stops, the memory store is emptied detached,
    // batch lookups are dropped, lifecycle updates stop and the screen may sleep.
    if (isClosed())
        return;
    poller_.stop();
    startDetached(memoryRecords_->deleteAll());
    dropPendingBatchLookups();
    disconnect(lifecycle_);
    preventSleep_->allowSleep();
    // Wakes any caller waiting on a locked frame before the bloc closes.
    releaseFrame();
    Cubit::close();
}

#pragma once

#include "application/scanner/android_camera_permission_poller.h"
#include "application/scanner/camera_screen_event.h"
#include "application/scanner/camera_screen_state.h"
#include "application/state/cubit.h"
#include "core/async/cancellable_wait.h"
#include "core/values/value.h"
#include "domain/scanner/scanner_hit_receiver.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaObject>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class AnalyticsService;
class AppConfigService;
class CameraManagerService;
class CodeObject;
class Completer;
class ErrorLogService;
class GetUserConfigService;
class HapticFeedback;
class IRemoteNotificationService;
class ImagePickerService;
class MalformedImagePickerException;
class PermissionService;
class PlatformIOProvider;
class PreventDeviceSleepService;
class ReadCodeObjectFromImage;
class ReaderCameraController;
class RetrieveProductFromBarcode;
class ScanRecordRepository;
class ViewCodeObjectFactory;
enum class AppLifecycleState;

// The scanner tab's rules: turns each hit into a record, stores it, looks up a retail code's
// product, and tells the screen through one-shot states what to show. Hits and the bloc's own
// events form one family, the user's requests and the continuation of each hit another; each
// family runs one event at a time, the two independently.
class CameraScreenBloc : public Cubit<CameraScreenState>,
                         public ScannerHitReceiver,
                         public std::enable_shared_from_this<CameraScreenBloc> {
    Q_OBJECT
public:
    // Takes its collaborators from the container.
    CameraScreenBloc();
    ~CameraScreenBloc() override;

    void add(CameraScreenAutomaticEvent event);
    void add(CameraScreenUserEvent event);
    // No event is waiting or running in either family.
    bool isIdle() const { return !automatic_.draining && !user_.draining; }

    // ScannerHitReceiver
    bool takesCameraHits() const override;
    QCoro::Task<> lockUntilFrameProcessed() override;
    void addDetectedCode(ReadCodeResponse hit) override;
    void addFrameWithoutCode() override { unreadableInView_.reset(); }
    void addInsertedCode(std::shared_ptr<const Barcode> barcode) override;

    // Forgets the frame lock without releasing it: the camera is opened anew after it.
    void resetReleaseFrameProcessed() { releaseFrameProcessed_ = nullptr; }
    bool holdsFrameLock() const { return releaseFrameProcessed_ != nullptr; }
    // Tells whether the scanner's page is the one on top, where camera hits may arrive; without
    // it, the page counts as on top.
    void setPageOnTop(std::function<bool()> isOnTop) { pageOnTop_ = std::move(isOnTop); }

    const std::shared_ptr<ReaderCameraController>& cameraController() const { return cameraController_; }
    bool isPermissionPromptShown() const { return isPermissionPromptShown_; }
    void setPermissionPromptShown(bool shown) { isPermissionPromptShown_ = shown; }
    const AndroidCameraPermissionPoller& permissionPoller() const { return poller_; }

    // Calls off the product lookup of a scanned code: the code is stored as one whose lookup
    // failed, without product, no result opens, whatever the server sends later is unseen, and
    // the camera goes on. In batch mode it calls off the wait for the batch's lookups, which go on
    // by themselves, and the camera goes on collecting. False when no such wait runs.
    bool cancelProductLookup();

    void didChangeAppLifecycleState(AppLifecycleState state);
    void close() override;

private:
    template <class Event>
    struct Family {
        std::deque<Event> queue;
        bool draining = false;
    };

    template <class Event>
    static QCoro::Task<> drain(std::shared_ptr<CameraScreenBloc> self, Family<Event> CameraScreenBloc::*family);

    QCoro::Task<> on(CameraScreenStartup);
    QCoro::Task<> on(CameraScreenRecheckCameraPermission);
    QCoro::Task<> on(CameraScreenDetectedCode event);
    QCoro::Task<> on(CameraScreenCodeInserted event);
    QCoro::Task<> on(CameraScreenContinueScan);
    QCoro::Task<> on(CameraScreenContinue);
    QCoro::Task<> on(CameraScreenToggleFlash);
    QCoro::Task<> on(CameraScreenToggleBatchMode);
    QCoro::Task<> on(CameraScreenRefreshBatch);
    QCoro::Task<> on(CameraScreenReset);
    QCoro::Task<> on(CameraScreenTakePhotoFromGallery);

    // A single scan as stored, with how its product lookup went.
    struct HandledScan {
        std::shared_ptr<const CodeObject> record;
        ProductLookupOutcome productLookup = ProductLookupOutcome::none;
        // The history could not store it (a full disk): it is kept in memory.
        bool notSaved = false;
        // The user called the product lookup off: the record is stored without product, unshown.
        bool calledOff = false;
    };
    QCoro::Task<HandledScan> handleScan(std::shared_ptr<const CodeObject> record);
    QCoro::Task<std::shared_ptr<const CodeObject>> prepareAndSaveScanRecord(std::shared_ptr<const CodeObject> record);
    // Moves a new product's picture onto the stored duplicate that took over its product, in the
    // temporary and the persistent folder.
    void takeOverProductPicture(const Uuid& storedId, const Uuid& newId);
    // Shows a record the history could not store from memory.
    QCoro::Task<> keepInMemory(std::shared_ptr<const CodeObject> record);
    QCoro::Task<> handleBatchScan(std::shared_ptr<const CodeObject> record);
    // Forgets the running batch lookups: whatever they find no longer reaches the batch.
    void dropPendingBatchLookups();
    void resetStatus();
    void emitReady() { emit(CameraScreenState::ready(status_)); }
    void releaseFrame();
    void logEvent(const QString& name, std::optional<ValueMap> parameters = std::nullopt);
    void logError(std::exception_ptr error);
    // A chosen picture that is empty, too large or cannot be decoded: logged, and the user told so.
    // Called while handling it.
    void failImport(const MalformedImagePickerException& refused);
    void logUnlessExpected(std::exception_ptr error);

    std::shared_ptr<ViewCodeObjectFactory> viewFactory_;
    std::shared_ptr<ScanRecordRepository> scanRecords_;
    std::shared_ptr<ScanRecordRepository> memoryRecords_;
    std::shared_ptr<AnalyticsService> analytics_;
    std::shared_ptr<ImagePickerService> imagePicker_;
    std::shared_ptr<ReadCodeObjectFromImage> readFromImage_;
    std::shared_ptr<PermissionService> permissions_;
    std::shared_ptr<GetUserConfigService> userConfig_;
    std::shared_ptr<RetrieveProductFromBarcode> retrieveProduct_;
    std::shared_ptr<ErrorLogService> errorLog_;
    std::shared_ptr<PlatformIOProvider> io_;
    std::shared_ptr<PreventDeviceSleepService> preventSleep_;
    std::shared_ptr<IRemoteNotificationService> remoteNotifications_;
    std::shared_ptr<AppConfigService> appConfig_;
    std::shared_ptr<CameraManagerService> cameraManager_;
    std::shared_ptr<HapticFeedback> haptics_;

    ViewCameraStatus status_;
    std::shared_ptr<const CodeObject> currentCodeObject_;
    // The hit whose kind needs a feature library that cannot be opened, while it stays in view.
    std::optional<ReadCodeResponse> unreadableInView_;
    std::function<void()> releaseFrameProcessed_;
    std::function<bool()> pageOnTop_;
    QList<std::shared_ptr<Completer>> pendingBatchLookups_;
    CancellableWait productLookup_;
    // Moves on each time the batch is emptied; a lookup of an older batch drops its result.
    std::shared_ptr<int> batchGeneration_ = std::make_shared<int>(0);
    bool isPermissionPromptShown_ = false;
    std::shared_ptr<ReaderCameraController> cameraController_;
    AndroidCameraPermissionPoller poller_;
    QMetaObject::Connection lifecycle_;

    Family<CameraScreenAutomaticEvent> automatic_;
    Family<CameraScreenUserEvent> user_;
};

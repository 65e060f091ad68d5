/*
 * Carries out the lottery camera's events: reading camera access at start, toggling the torch,
 * showing the help overlay once, and turning a taken or imported photo into a ticket state. Photo
 * events switch the torch off and emit a loading state, then pass the file path on as a separate
 * scan event, which runs the ticket scanner, removes the camera's own picture and emits the
 * outcome. The running status lives in status_ and is copied into each emitted state. App
 * lifecycle changes come in through a connection that close() cuts.
 */
#include "application/lottery/lottery_camera_screen_bloc.h"
#include "application/scanner/camera_access.h"

#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/errors/stack_trace.h"
#include "core/plugins/feature_library.h"
#include "domain/analytics/error_log_service.h"
#include "domain/lottery/lottery_ticket_scanner_service.h"
#include "domain/lottery/unreadable_ticket_picture.h"
#include "domain/permissions/permission_service.h"
#include "domain/preferences/local_storage_service.h"
#include "domain/scanner/camera_manager_service.h"
#include "domain/scanner/image_picker_service.h"
#include "domain/scanner/malformed_image_picker_exception.h"
#include "infrastructure/scanner/reader_camera_controller.h"
#include "infrastructure/scanner/reader_camera_widget_state.h"
#include "ui/shell/app_lifecycle_state.h"

#include <QFile>
#include <QGuiApplication>
#include <QTimer>

// Each service is fetched once from the service locator; the camera controller is created here and
// lives as long as the bloc.
LotteryCameraScreenBloc::LotteryCameraScreenBloc()
    : Bloc(LotteryCameraScreenState::ready({})),
      imagePicker_(ServiceLocator::instance().get<ImagePickerService>()),
      permissions_(ServiceLocator::instance().get<PermissionService>()),
      errorLog_(ServiceLocator::instance().get<ErrorLogService>()),
      storage_(ServiceLocator::instance().get<LocalStorageService>()),
      ticketScanner_(ServiceLocator::instance().get<LotteryTicketScannerService>()),
      cameraManager_(ServiceLocator::instance().get<CameraManagerService>()),
      cameraController_(std::make_shared<ReaderCameraController>()) {
    // Without a QGuiApplication no lifecycle connection is made, so the torch and permission
    // reactions below never run.
    if (qGuiApp)
        lifecycle_ = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                             [this](Qt::ApplicationState state) { didChangeAppLifecycleState(appLifecycleStateFrom(state)); });
    // Not from the constructor itself: the handlers are reached through the finished object.
    QTimer::singleShot(0, this, [this] { add(LotteryCameraScreenStartup{}); });
}

LotteryCameraScreenBloc::~LotteryCameraScreenBloc() = default;

void LotteryCameraScreenBloc::close() {
    disconnect(lifecycle_);
    Bloc::close();
}

void LotteryCameraScreenBloc::didChangeAppLifecycleState(AppLifecycleState state) {
    if (isClosed())
        return;
    // Going inactive with the torch on queues a toggle, which switches the torch and flips
    // status_.flash to false.
    if (state == AppLifecycleState::inactive && status_.flash)
        add(LotteryCameraScreenToggleFlash{});
    // Coming back after the permission was asked queues a recheck one loop turn later.
    if (state == AppLifecycleState::resumed && status_.cameraPermissionAsked)
        QTimer::singleShot(0, this, [this] { add(LotteryCameraScreenRecheckCameraPermission{}); });
}

// The screen may let go of the state holder while an event is handled: it lives until the handler ends.
QCoro::Task<> LotteryCameraScreenBloc::onEvent(LotteryCameraScreenEvent event) {
    const auto keepAlive = shared_from_this();
    co_await std::visit([this](auto& each) { return on(std::move(each)); }, event);
}

void LotteryCameraScreenBloc::logError(std::exception_ptr error) {
    startDetached(errorLog_->logError(error, StackTrace::current()));
}

// Emits nothing itself, so the next state the caller emits carries flash false.
QCoro::Task<> LotteryCameraScreenBloc::switchTorchOff() {
    co_await cameraManager_->toggleTorch(FlashMode::off);
    status_ = status_.copyWith({.flash = false});
}

QCoro::Task<> LotteryCameraScreenBloc::on(LotteryCameraScreenStartup) {
    std::function<void(std::exception_ptr)> log = [this](std::exception_ptr error) { logError(std::move(error)); };
    // readCameraAccess fills status_ with what it finds and logs failures through log; ready is
    // emitted only when it reports success.
    const bool permissionRead = co_await readCameraAccess(&status_, cameraManager_, permissions_, std::move(log));
    if (permissionRead)
        emitReady();
}

QCoro::Task<> LotteryCameraScreenBloc::on(LotteryCameraScreenRecheckCameraPermission) {
    // There is nothing to recheck until access has been asked for once.
    if (!status_.cameraPermissionAsked)
        co_return;
    const bool granted = co_await permissions_->hasCameraPermission();
    status_ = status_.copyWith({.cameraPermission = granted});
    emitReady();
}

QCoro::Task<> LotteryCameraScreenBloc::on(LotteryCameraScreenToggleFlash) {
    co_await cameraManager_->toggleTorch();
    // The flag flips only after the torch call returns, so a throwing call leaves status_.flash as
    // it was.
    status_ = status_.copyWith({.flash = !status_.flash});
    emitReady();
}

QCoro::Task<> LotteryCameraScreenBloc::on(LotteryCameraScreenToggleHelp) {
    // The overlay appears at most once: nothing happens without camera access or once the stored
    // key reads true, and a missing key counts as false.
    if (!status_.cameraPermission || storage_->readBool(helpShownKey).value_or(false))
        co_return;
    // The key is written before the overlay is emitted, so any later toggle returns early.
    co_await storage_->write(helpShownKey, true);
    status_ = status_.copyWith({.isHelpEnabled = true});
    emit(LotteryCameraScreenState::overlay(status_));
}

QCoro::Task<> LotteryCameraScreenBloc::on(LotteryCameraScreenTakePhotoFromGallery) {
    co_await switchTorchOff();
    emit(LotteryCameraScreenState::startLoading(status_));
    std::optional<QString> path;
    try {
        path = co_await imagePicker_->executeWithPath();
    } catch (const MalformedImagePickerException& refused) {
        logError(std::current_exception());
        // The picker's own exception says whether the chosen file held no picture.
        emit(LotteryCameraScreenState::errorImportImage(status_, refused.noPicture()));
        co_return;
    } catch (...) {
        // Whatever the picker fails with, the loader must go and the user may try again.
        logError(std::current_exception());
        emit(LotteryCameraScreenState::errorImportImage(status_, false));
        co_return;
    }
    // An empty path means the picker closed without a choice, which cancels the import.
    if (path)
        add(LotteryCameraScreenHandleScan{*path, false});
    else
        emit(LotteryCameraScreenState::cancelImportImage(status_));
}

QCoro::Task<> LotteryCameraScreenBloc::on(LotteryCameraScreenCapturePhoto) {
    co_await switchTorchOff();
    emit(LotteryCameraScreenState::startLoading(status_));
    std::optional<QString> path;
    try {
        path = co_await cameraManager_->takePicture();
    } catch (...) {
        // The camera manager has logged it; without a picture there is no ticket.
        path = std::nullopt;
    }
    // A failed or empty capture ends as ticket not found, the same as a scan that finds nothing.
    if (path)
        add(LotteryCameraScreenHandleScan{*path, true});
    else
        emit(LotteryCameraScreenState::ticketNotFound(status_));
}

QCoro::Task<> LotteryCameraScreenBloc::on(LotteryCameraScreenHandleScan event) {
    std::optional<LotteryTicket> ticket;
    bool unavailable = false;
    bool noPicture = false;
    try {
        ticket = co_await ticketScanner_->scanLotteryTicket(event.imagePath);
    } catch (const FeatureUnavailable&) {
        // Logged by the library: no photo can be read, which is no missing ticket.
        unavailable = true;
    } catch (const UnreadableTicketPicture&) {
        // The file chosen is no picture: not a ticket that could not be found in one.
        logError(std::current_exception());
        // For the camera's own picture an unreadable file ends as ticket not found, not as an
        // import error.
        noPicture = !event.ownPicture;
    }
    // The camera's picture is removed before any outcome is emitted, whichever way the scan ended.
    if (event.ownPicture)
        QFile::remove(event.imagePath);
    // Checked in order: library unavailable, then no picture, then a found ticket, otherwise not
    // found.
    if (unavailable)
        emit(LotteryCameraScreenState::recognitionUnavailable(status_));
    else if (noPicture)
        emit(LotteryCameraScreenState::errorImportImage(status_, true));
    else if (ticket)
        emit(LotteryCameraScreenState::readTicket(status_, *ticket));
    else
        emit(LotteryCameraScreenState::ticketNotFound(status_));
}

QCoro::Task<> LotteryCameraScreenBloc::on(LotteryCameraScreenEnterManualTicket) {
    emit(LotteryCameraScreenState::startLoading(status_));
    // Only the status flag is cleared here; no torch call is made before the redirect carries it.
    status_ = status_.copyWith({.flash = false});
    emit(LotteryCameraScreenState::redirectForm(status_));
    co_return;
}

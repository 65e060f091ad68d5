/*
 * Declares the lottery camera's state holder, a Bloc over the camera events and states that also
 * hands out shared pointers to itself. Each event type has its own on() overload, which onEvent
 * reaches by the variant's type. The services are held as shared pointers. status_ is the running
 * view status copied into every state, and lifecycle_ is the application-state connection that
 * close() disconnects.
 */
#pragma once

#include "application/lottery/lottery_camera_screen_event.h"
#include "application/lottery/lottery_camera_screen_state.h"
#include "application/state/bloc.h"

#include <QMetaObject>

#include <exception>
#include <memory>

class CameraManagerService;
class ErrorLogService;
class ImagePickerService;
class LocalStorageService;
class LotteryTicketScannerService;
class PermissionService;
class ReaderCameraController;
enum class AppLifecycleState;

// The lottery camera's rules: camera access, the torch, the one-time help overlay, and turning a
// photo (taken or imported) into a ticket or into "not found".
class LotteryCameraScreenBloc : public Bloc<LotteryCameraScreenEvent, LotteryCameraScreenState>,
                                public std::enable_shared_from_this<LotteryCameraScreenBloc> {
    Q_OBJECT
public:
    // Local storage key for whether the help overlay has been shown; once it reads true the
    // overlay never shows again.
    static inline const QString helpShownKey = QStringLiteral("lottery_help_presentation_overlay_shown");

    // Takes its collaborators from the container and starts itself once the event loop runs.
    LotteryCameraScreenBloc();
    ~LotteryCameraScreenBloc() override;

    // The same controller for the bloc's whole life, created in the constructor.
    const std::shared_ptr<ReaderCameraController>& cameraController() const { return cameraController_; }
    const ViewLotteryCameraStatus& status() const { return status_; }

    // Called from the application-state connection; does nothing once the bloc is closed.
    void didChangeAppLifecycleState(AppLifecycleState state);
    void close() override;

protected:
    // Takes shared_from_this, so the bloc must be owned by a shared_ptr while events are handled.
    QCoro::Task<> onEvent(LotteryCameraScreenEvent event) override;

private:
    QCoro::Task<> on(LotteryCameraScreenStartup);
    QCoro::Task<> on(LotteryCameraScreenRecheckCameraPermission);
    QCoro::Task<> on(LotteryCameraScreenToggleFlash);
    QCoro::Task<> on(LotteryCameraScreenToggleHelp);
    QCoro::Task<> on(LotteryCameraScreenTakePhotoFromGallery);
    QCoro::Task<> on(LotteryCameraScreenCapturePhoto);
    QCoro::Task<> on(LotteryCameraScreenHandleScan event);
    QCoro::Task<> on(LotteryCameraScreenEnterManualTicket);

    QCoro::Task<> switchTorchOff();
    void emitReady() { emit(LotteryCameraScreenState::ready(status_)); }
    void logError(std::exception_ptr error);

    std::shared_ptr<ImagePickerService> imagePicker_;
    std::shared_ptr<PermissionService> permissions_;
    std::shared_ptr<ErrorLogService> errorLog_;
    std::shared_ptr<LocalStorageService> storage_;
    std::shared_ptr<LotteryTicketScannerService> ticketScanner_;
    std::shared_ptr<CameraManagerService> cameraManager_;
    std::shared_ptr<ReaderCameraController> cameraController_;
    // Updated by the handlers, by switchTorchOff and by readCameraAccess through its pointer.
    ViewLotteryCameraStatus status_;
    QMetaObject::Connection lifecycle_;
};

/*
 * Keeps the device's one camera controller and puts its openings and closings in order. open and
 * disposeController each publish a completer in `initializing_` or `disposing_`, and the other
 * calls wait on one or both before they touch `controller_`. getController lets a pending close
 * and open finish, closes a live controller, then opens anew. `controller_` and `isDisposed_`
 * together tell whether a usable controller is held. Failures go to the error log, except a
 * missing camera, which is logged once as information, and a missing multimedia library, which is
 * not logged here.
 */
#include "infrastructure/scanner/device_camera_manager_service.h"

#include "core/errors/error_description.h"
#include "core/errors/stack_trace.h"
#include "core/plugins/feature_library.h"
#include "platform/camera/camera_exception.h"

#include <QLoggingCategory>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcCamera, "tivora.scanner.camera.device")

const QString flashModeFailed = QStringLiteral("setFlashModeFailed");

// Prefers the first back-facing camera, otherwise the list's first. An empty list throws the
// cameraNotFound exception that open logs only once.
CameraDescription chooseCamera(const QList<CameraDescription>& cameras) {
    if (cameras.isEmpty())
        throw CameraException(QStringLiteral("cameraNotFound"), QStringLiteral("the device has no camera"));
    const auto back = std::find_if(cameras.begin(), cameras.end(), [](const CameraDescription& camera) {
        return camera.lensDirection == CameraLensDirection::back;
    });
    return back != cameras.end() ? *back : cameras.first();
}

// Rethrows the stored failure only to test its type: anything but a CameraException with code
// cameraNotFound gives false.
bool isCameraNotFound(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const CameraException& error) {
        return error.code() == QLatin1String("cameraNotFound");
    } catch (...) {
        return false;
    }
}

// The multimedia library logs that it cannot be opened itself; it is no crash.
bool isFeatureUnavailable(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const FeatureUnavailable&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

DeviceCameraManagerService::DeviceCameraManagerService(std::shared_ptr<ErrorLogService> errorLog,
                                                       std::shared_ptr<CameraProvider> cameras)
    : errorLog_(std::move(errorLog)), cameras_(std::move(cameras)) {}

QCoro::Task<std::shared_ptr<CameraController>> DeviceCameraManagerService::getController(ResolutionPreset preset) {
    if (const auto disposing = disposing_) {
        // Forgotten even when the close failed: this open reports that failure, the next one
        // tries afresh.
        disposing_.reset();
        co_await Completer::future(disposing);
    }
    // Waits for an open already under way, and a failure of that open passes up through this
    // await. `initializing_` is cleared only if no newer open has replaced it meanwhile.
    if (const auto initializing = initializing_) {
        co_await Completer::future(initializing);
        if (initializing_ == initializing)
            initializing_.reset();
    }
    // A controller still open is closed first, so that the old one is closed before open replaces
    // it.
    if (controller_ && !isDisposed_)
        co_await disposeController();
    co_return co_await open(preset);
}

// Publishes its completer first so that concurrent callers wait on this open. Every path completes
// or fails it, and clears `initializing_` only while it still holds this open's completer.
QCoro::Task<std::shared_ptr<CameraController>> DeviceCameraManagerService::open(ResolutionPreset preset) {
    const auto initializing = std::make_shared<Completer>();
    initializing_ = initializing;
    std::shared_ptr<CameraController> created;
    std::exception_ptr failure;
    try {
        // A failure at any step, including chooseCamera's when there is no camera, is kept in
        // `failure` and handled after the try, because co_await is not allowed inside a catch
        // handler.
        created = cameras_->createController(chooseCamera(co_await cameras_->availableCameras()), preset);
        co_await created->initialize();
        try {
            co_await created->setFlashMode(FlashMode::off);
        } catch (const CameraException&) {
            // A camera without a flash opens all the same.
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Only on success are `controller_` and `isDisposed_` set for the new controller, and that
    // happens before any waiter is released.
    if (!failure) {
        controller_ = created;
        isDisposed_ = false;
        initializing->complete();
        if (initializing_ == initializing)
            initializing_.reset();
        co_return created;
    }
    // A controller created before the failure is disposed, so that no half-opened controller
    // outlives the open.
    if (created) {
        try {
            co_await created->dispose();
        } catch (...) {
            // The open's own failure is the one reported.
        }
    }
    // Leaves the service closed: the next getController opens afresh, and disposeController
    // returns at once.
    controller_.reset();
    isDisposed_ = true;
    initializing->fail(failure);
    if (initializing_ == initializing)
        initializing_.reset();
    // A device without a camera is a state of the machine, not a fault: it is said once in the
    // log, as every screen that opens the camera would say it again.
    if (isCameraNotFound(failure)) {
        if (!cameraNotFoundLogged_)
            qCInfo(lcCamera).noquote() << "no camera to open:" << describeError(failure);
        cameraNotFoundLogged_ = true;
    } else if (!isFeatureUnavailable(failure)) {
        logError(failure);
    }
    // Rethrown after cleanup, so the caller sees the same failure as every waiter on the
    // completer.
    std::rethrow_exception(failure);
}

// Asks the camera provider rather than `controller_`, so no open is awaited.
QCoro::Task<bool> DeviceCameraManagerService::isTorchAvailable() {
    try {
        co_return co_await cameras_->hasTorch();
    } catch (const FeatureUnavailable&) {
        // No cameras without the multimedia library, so no torch; the library has logged it.
        co_return false;
    }
}

// Waits out any open first, then closes `controller_` once; concurrent calls share one close
// through `disposing_`.
QCoro::Task<> DeviceCameraManagerService::disposeController() {
    if (const auto initializing = initializing_) {
        try {
            co_await Completer::future(initializing);
        } catch (...) {
            // A failed open was reported by the opener and left the camera closed.
        }
    }
    // With nothing open, it records the closed state so that later calls skip too.
    if (isDisposed_ || !controller_) {
        isDisposed_ = true;
        co_return;
    }
    if (disposing_ && !disposing_->isCompleted()) {
        // A close is under way: it does the work, this one waits for it.
        try {
            co_await Completer::future(disposing_);
        } catch (...) {
            // Reported by that close.
        }
        co_return;
    }
    const auto disposing = std::make_shared<Completer>();
    disposing_ = disposing;
    const auto closing = controller_;
    std::exception_ptr failure;
    try {
        // The stream is stopped before dispose only on a controller that is initialized and
        // streaming.
        if (closing->isInitialized() && closing->isStreamingImages())
            co_await closing->stopImageStream();
        co_await closing->dispose();
    } catch (...) {
        failure = std::current_exception();
    }
    // The controller is kept and `isDisposed_` stays false, so a later getController or
    // disposeController tries the close again. Waiters receive the failure through the completer.
    if (failure) {
        isDisposed_ = false;
        logError(failure);
        disposing->fail(failure);
        co_return;
    }
    // `controller_` is cleared only if no open has replaced it during the close.
    if (controller_ == closing)
        controller_.reset();
    isDisposed_ = true;
    disposing->complete();
}

// Waits for a close, then for an open. A failure of either is thrown to the caller, and the stream
// methods log it.
QCoro::Task<> DeviceCameraManagerService::waitForTransitions() {
    if (const auto disposing = disposing_)
        co_await Completer::future(disposing);
    if (const auto initializing = initializing_)
        co_await Completer::future(initializing);
}

QCoro::Task<> DeviceCameraManagerService::startImageStream(CameraImageCallback onImage) {
    try {
        co_await waitForTransitions();
        const auto controller = controller_;
        // Nothing happens unless an initialized controller is open and not already streaming, so a
        // second start does nothing.
        if (!controller || isDisposed_ || !controller->isInitialized() || controller->isStreamingImages())
            co_return;
        // The first frame after a start is often dark or blurred while the camera settles.
        auto firstFrame = std::make_shared<bool>(true);
        // Named first: g++ 12 builds a lambda written inside a co_await expression wrongly.
        CameraImageCallback dropFirstFrame = [firstFrame, onImage](const std::shared_ptr<const CameraImage>& image) {
            // `firstFrame` is shared, so every copy of this callback sees the flag once the first
            // call has cleared it.
            if (*firstFrame) {
                *firstFrame = false;
                return;
            }
            onImage(image);
        };
        co_await controller->startImageStream(std::move(dropFirstFrame));
    } catch (...) {
        logError(std::current_exception());
    }
}

QCoro::Task<> DeviceCameraManagerService::stopImageStream() {
    try {
        co_await waitForTransitions();
        const auto controller = controller_;
        if (controller && !isDisposed_ && controller->isInitialized() && controller->isStreamingImages())
            co_await controller->stopImageStream();
    } catch (...) {
        logError(std::current_exception());
    }
}

// With no mode given, it switches between torch and off according to the controller's current
// flash mode. It waits only for an open, not for a close.
QCoro::Task<> DeviceCameraManagerService::toggleTorch(std::optional<FlashMode> mode) {
    try {
        if (const auto initializing = initializing_)
            co_await Completer::future(initializing);
        const auto controller = controller_;
        if (!controller || isDisposed_ || !controller->isInitialized())
            co_return;
        const FlashMode target =
            mode.value_or(controller->flashMode() == FlashMode::torch ? FlashMode::off : FlashMode::torch);
        co_await controller->setFlashMode(target);
    } catch (const CameraException& error) {
        // A flashModeFailed error is swallowed without a log, unlike every other failure here.
        if (error.code() != flashModeFailed)
            logError(std::current_exception());
    } catch (...) {
        logError(std::current_exception());
    }
}

// Returns nothing when no initialized controller is held or a picture is already being taken. Any
// other failure is logged and rethrown to the caller.
QCoro::Task<std::optional<QString>> DeviceCameraManagerService::takePicture() {
    std::exception_ptr failure;
    try {
        if (const auto initializing = initializing_)
            co_await Completer::future(initializing);
        const auto controller = controller_;
        if (!controller || !controller->isInitialized() || controller->isTakingPicture())
            co_return std::nullopt;
        co_return co_await controller->takePicture();
    } catch (...) {
        failure = std::current_exception();
    }
    logError(failure);
    std::rethrow_exception(failure);
}

void DeviceCameraManagerService::logError(std::exception_ptr error) {
    auto logged = errorLog_->logError(std::move(error), StackTrace::current());
}

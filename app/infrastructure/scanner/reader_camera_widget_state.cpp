#include "infrastructure/scanner/reader_camera_widget_state.h"

#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/plugins/feature_library.h"
#include "core/time/clock.h"
#include "domain/scanner/scanner_hit_receiver.h"
#include "infrastructure/scanner/reader_camera_controller.h"
#include "platform/camera/camera_exception.h"

#include <QEvent>
#include <QGuiApplication>

#include <utility>

namespace {

QCoro::Task<> stopReader(std::shared_ptr<ReadBarcodeFromCamera> reader) {
    co_await reader->stopProcessing();
}

QCoro::Task<> closeCamera(std::shared_ptr<CameraManagerService> cameraManager) {
    co_await cameraManager->disposeController();
}

}  // namespace

ReaderCameraWidgetState::ReaderCameraWidgetState(ReaderCameraWidgetParams params, QObject* parent)
    : QObject(parent),
      params_(std::move(params)),
      cameraManager_(ServiceLocator::instance().get<CameraManagerService>()) {
    params_.controller->attach(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { didChangeAppLifecycleState(appLifecycleStateFrom(state)); });
    if (params_.analyzeFrames)
        frameReader_ = ServiceLocator::instance().get<ReadBarcodeFromCamera>();
    openCamera();
}

ReaderCameraWidgetState::~ReaderCameraWidgetState() {
    if (params_.analyzeFrames)
        startDetached(stopReader(frameReader_));
    if (!cameraManager_->isDisposed() && openedController_ && cameraManager_->controller() == openedController_)
        startDetached(closeCamera(cameraManager_));
}

void ReaderCameraWidgetState::setPreviewSink(QObject* sink) {
    if (previewSink_ == sink)
        return;
    previewSink_ = sink;
    if (openedController_)
        openedController_->setPreviewSink(sink);
    Q_EMIT previewSinkChanged();
}

void ReaderCameraWidgetState::setWindow(QWindow* window) {
    if (window_ == window)
        return;
    disconnect(windowVisibility_);
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    if (window) {
        windowVisibility_ = connect(window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
            if (const auto state = appLifecycleStateFrom(visibility))
                didChangeAppLifecycleState(*state);
        });
        window->installEventFilter(this);
    }
    Q_EMIT windowChanged();
}

bool ReaderCameraWidgetState::eventFilter(QObject* watched, QEvent* event) {
    // A window taken off the screen without being minimised or hidden (moved to another workspace,
    // the window manager unmaps it) keeps its visibility and only stops being exposed.
    if (watched == window_ && event->type() == QEvent::Expose)
        didChangeAppLifecycleState(window_->isExposed() ? AppLifecycleState::resumed : AppLifecycleState::hidden);
    return QObject::eventFilter(watched, event);
}

void ReaderCameraWidgetState::openCamera() {
    auto opening = open();
}

QCoro::Task<> ReaderCameraWidgetState::open() {
    const QPointer<ReaderCameraWidgetState> self(this);
    const auto cameraManager = cameraManager_;
    const quint64 request = ++cameraRequests_;
    std::shared_ptr<CameraController> controller;
    bool noCamera = false;
    bool unavailable = false;
    try {
        controller = co_await cameraManager->getController(params_.resolutionPreset);
    } catch (const FeatureUnavailable&) {
        // Logged by the library; the black says the cameras are not available.
        unavailable = true;
    } catch (const CameraException& failure) {
        // The camera manager has logged it; the preview stays black, with a word when there is none.
        noCamera = failure.code() == QLatin1String("cameraNotFound");
    } catch (...) {
        // The camera manager has logged it; the preview stays black.
    }
    // A close asked for meanwhile closes this camera: it is not shown.
    if (!self || self->cameraRequests_ != request)
        co_return;
    setCameraMissing(noCamera);
    setCamerasUnavailable(unavailable);
    openedController_ = controller;
    setPreviewReady(controller != nullptr);
    if (!controller)
        co_return;
    controller->setPreviewSink(previewSink_);
    if (params_.analyzeFrames) {
        frameReader_->startProcessing();
        co_await cameraManager->startImageStream(frameCallback());
    }
}

QCoro::Task<> ReaderCameraWidgetState::disposeCamera() {
    const QPointer<ReaderCameraWidgetState> self(this);
    const auto cameraManager = cameraManager_;
    const quint64 request = ++cameraRequests_;
    std::optional<QCoro::Task<>> stoppingReader;
    if (params_.analyzeFrames) {
        processingRound_.reset();
        ++analysisRound_;
        stoppingReader = frameReader_->stopProcessing();
    }
    // Asked of the camera manager at once, before any wait: an open asked for later then waits for
    // this close, instead of being closed by it.
    co_await cameraManager->disposeController();
    if (stoppingReader)
        co_await std::move(*stoppingReader);
    if (self && self->cameraRequests_ == request)
        self->setPreviewReady(false);
}

void ReaderCameraWidgetState::didChangeAppLifecycleState(AppLifecycleState state) {
    switch (state) {
    case AppLifecycleState::inactive:
        break;
    case AppLifecycleState::hidden:
    case AppLifecycleState::paused:
    case AppLifecycleState::detached:
        closedInBackground_ = true;
        startDetached(disposeCamera());
        break;
    case AppLifecycleState::resumed:
        // The focus may come back to a window still off the screen: its exposure opens the camera.
        if (window_ && !window_->isExposed())
            break;
        if (std::exchange(closedInBackground_, false) && !params_.controller->isClosedByApp())
            openCamera();
        break;
    }
}

CameraImageCallback ReaderCameraWidgetState::frameCallback() {
    return [self = QPointer<ReaderCameraWidgetState>(this)](const std::shared_ptr<const CameraImage>& image) {
        if (self)
            self->processImageStream(image);
    };
}

void ReaderCameraWidgetState::processImageStream(const std::shared_ptr<const CameraImage>& image) {
    if (processingRound_)
        return;
    processingRound_ = analysisRound_;
    auto analysing = analyse(image);
}

QCoro::Task<> ReaderCameraWidgetState::analyse(std::shared_ptr<const CameraImage> image) {
    const QPointer<ReaderCameraWidgetState> self(this);
    const auto reader = frameReader_;
    const auto pause = params_.analysisPause;
    ScannerHitReceiver* const scanner = params_.scanner;
    const quint64 round = analysisRound_;
    try {
        // Moved on, so that a frame is not kept while the scanner holds the lock.
        const auto hit = co_await reader->processCameraImage(std::move(image));
        if (self && self->analysisRound_ == round && scanner && scanner->takesCameraHits()) {
            if (hit) {
                auto handled = scanner->lockUntilFrameProcessed();
                scanner->addDetectedCode(*hit);
                co_await std::move(handled);
            } else {
                scanner->addFrameWithoutCode();
            }
        }
    } catch (...) {
        // One failed frame must not stop the analysis of the next ones.
        reportUnhandledFailure(std::current_exception());
    }
    co_await Clock::current().delay(pause);
    // Once the camera closed, the flag belongs to the frames of the camera opened after it.
    if (self && self->processingRound_ == round)
        self->processingRound_.reset();
}

void ReaderCameraWidgetState::setCameraMissing(bool missing) {
    if (cameraMissing_ == missing)
        return;
    cameraMissing_ = missing;
    Q_EMIT cameraMissingChanged();
}

void ReaderCameraWidgetState::setCamerasUnavailable(bool unavailable) {
    if (camerasUnavailable_ == unavailable)
        return;
    camerasUnavailable_ = unavailable;
    Q_EMIT camerasUnavailableChanged();
}

void ReaderCameraWidgetState::setPreviewReady(bool ready) {
    if (previewReady_ == ready)
        return;
    previewReady_ = ready;
    Q_EMIT previewReadyChanged();
}

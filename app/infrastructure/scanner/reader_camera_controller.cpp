/*
 * Opens and closes the attached widget's camera and stops or restarts its frame analysis. A close
 * sets a flag that later restarts of analysis respect until openCamera() clears it. A restart
 * starts the image stream only on an initialized controller; otherwise it opens the camera.
 */
#include "infrastructure/scanner/reader_camera_controller.h"

#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "infrastructure/scanner/reader_camera_widget_state.h"

ReaderCameraController::ReaderCameraController()
    : cameraManager_(ServiceLocator::instance().get<CameraManagerService>()) {}

void ReaderCameraController::openCamera() {
    isClosedByApp_ = false;
    if (widget_)
        widget_->openCamera();
}

QCoro::Task<> ReaderCameraController::closeCamera() {
    isClosedByApp_ = true;
    if (const QPointer<ReaderCameraWidgetState> widget = widget_)
        co_await widget->disposeCamera();
}

void ReaderCameraController::stopCameraAnalysis() {
    // Moving the widget's analysis round first means a frame still being read delivers no hit.
    if (widget_)
        widget_->analysisStopped();
    startDetached(cameraManager_->stopImageStream());
}

void ReaderCameraController::startCameraAnalysis() {
    // A camera the screen closed stays closed until the screen reopens it.
    if (!widget_ || isClosedByApp_)
        return;
    const auto controller = cameraManager_->controller();
    // Without an initialized controller, the widget's open starts the frame stream itself once the
    // camera is ready.
    if (controller && controller->isInitialized())
        startDetached(cameraManager_->startImageStream(widget_->frameCallback()));
    else
        widget_->openCamera();
}

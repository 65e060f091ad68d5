#pragma once

#include "domain/scanner/camera_manager_service.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <memory>

class ReaderCameraWidgetState;

// The handle through which a screen and its state holder open and close the camera of the
// camera widget attached to it, and stop and restart that widget's frame analysis.
class ReaderCameraController {
public:
    ReaderCameraController();

    // Called by the widget when it is created.
    void attach(ReaderCameraWidgetState* widget) { widget_ = widget; }

    void openCamera();
    // Completes when the camera is closed. Until openCamera(), coming back to the foreground
    // does not reopen it.
    QCoro::Task<> closeCamera();
    // The camera stays open and its preview keeps showing.
    void stopCameraAnalysis();
    void startCameraAnalysis();

    bool isClosedByApp() const { return isClosedByApp_; }

private:
    std::shared_ptr<CameraManagerService> cameraManager_;
    QPointer<ReaderCameraWidgetState> widget_;
    bool isClosedByApp_ = false;
};

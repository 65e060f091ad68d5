#pragma once

#include "core/async/completer.h"
#include "domain/analytics/error_log_service.h"
#include "domain/scanner/camera_manager_service.h"
#include "platform/camera/camera_provider.h"

#include <memory>

// The device camera behind one owner. Opening and closing leave a completer that later
// requests wait for, so operations coming from several screens take turns.
class DeviceCameraManagerService : public CameraManagerService {
public:
    DeviceCameraManagerService(std::shared_ptr<ErrorLogService> errorLog, std::shared_ptr<CameraProvider> cameras);

    QCoro::Task<std::shared_ptr<CameraController>> getController(ResolutionPreset preset) override;
    QCoro::Task<> disposeController() override;
    QCoro::Task<> startImageStream(CameraImageCallback onImage) override;
    QCoro::Task<> stopImageStream() override;
    QCoro::Task<> toggleTorch(std::optional<FlashMode> mode = std::nullopt) override;
    QCoro::Task<std::optional<QString>> takePicture() override;
    QCoro::Task<bool> isTorchAvailable() override;

    std::shared_ptr<CameraController> controller() const override { return controller_; }
    bool isDisposed() const override { return isDisposed_; }

private:
    QCoro::Task<std::shared_ptr<CameraController>> open(ResolutionPreset preset);
    QCoro::Task<> waitForTransitions();
    void logError(std::exception_ptr error);

    std::shared_ptr<ErrorLogService> errorLog_;
    std::shared_ptr<CameraProvider> cameras_;
    std::shared_ptr<CameraController> controller_;
    std::shared_ptr<Completer> initializing_;
    std::shared_ptr<Completer> disposing_;
    bool isDisposed_ = false;
    // The registration is the app's one camera manager: this says it once per run.
    bool cameraNotFoundLogged_ = false;
};

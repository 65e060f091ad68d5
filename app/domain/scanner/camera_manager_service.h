#pragma once

#include "platform/camera/camera_controller.h"
#include "platform/camera/flash_mode.h"
#include "platform/camera/resolution_preset.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

// The one owner of the device camera, shared by every screen that shows it. Opening, closing,
// the frame stream and the torch wait for each other, so an open never overlaps a close.
class CameraManagerService {
public:
    virtual ~CameraManagerService() = default;

    // Closes a camera that is open, then opens the back camera (the first one when none faces
    // back). Failures are logged and rethrown.
    virtual QCoro::Task<std::shared_ptr<CameraController>> getController(ResolutionPreset preset) = 0;
    // Completes when the camera is closed; failures are logged, not thrown.
    virtual QCoro::Task<> disposeController() = 0;

    // Frames go to `onImage`, except the first one after each start. Failures are logged.
    virtual QCoro::Task<> startImageStream(CameraImageCallback onImage) = 0;
    virtual QCoro::Task<> stopImageStream() = 0;

    // Without a mode, switches between torch and off. Failures are logged.
    virtual QCoro::Task<> toggleTorch(std::optional<FlashMode> mode = std::nullopt) = 0;
    // The picture file's path; nothing when no camera is ready or a picture is being taken.
    virtual QCoro::Task<std::optional<QString>> takePicture() = 0;
    // Whether the camera to be opened has a torch.
    virtual QCoro::Task<bool> isTorchAvailable() = 0;

    // The open camera, null when closed.
    virtual std::shared_ptr<CameraController> controller() const = 0;
    virtual bool isDisposed() const = 0;
};

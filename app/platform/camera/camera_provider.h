#pragma once

#include "platform/camera/camera_controller.h"
#include "platform/camera/camera_description.h"
#include "platform/camera/resolution_preset.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <memory>

// The cameras of the device, and controllers over them (not yet initialised).
class CameraProvider {
public:
    virtual ~CameraProvider() = default;

    virtual QCoro::Task<QList<CameraDescription>> availableCameras() = 0;
    virtual std::shared_ptr<CameraController> createController(const CameraDescription& camera,
                                                               ResolutionPreset preset) = 0;
    // Whether the camera that would be opened has a torch.
    virtual QCoro::Task<bool> hasTorch() = 0;
};

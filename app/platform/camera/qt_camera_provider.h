#pragma once

#include "platform/camera/camera_provider.h"

// The cameras that Qt Multimedia finds on this machine.
class QtCameraProvider : public CameraProvider {
public:
    QCoro::Task<QList<CameraDescription>> availableCameras() override;
    std::shared_ptr<CameraController> createController(const CameraDescription& camera,
                                                       ResolutionPreset preset) override;
    QCoro::Task<bool> hasTorch() override;
};

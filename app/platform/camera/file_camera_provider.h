#pragma once

#include "platform/camera/camera_provider.h"

#include <QStringList>

#include <chrono>

// One camera, facing back, that plays image files: each path is an image file or a folder whose
// images are played in name order.
class FileCameraProvider : public CameraProvider {
public:
    static constexpr std::chrono::milliseconds defaultFrameInterval{500};

    explicit FileCameraProvider(QStringList paths, std::chrono::milliseconds frameInterval = defaultFrameInterval);

    QCoro::Task<QList<CameraDescription>> availableCameras() override;
    std::shared_ptr<CameraController> createController(const CameraDescription& camera,
                                                       ResolutionPreset preset) override;
    // Image files have no light to switch on.
    QCoro::Task<bool> hasTorch() override { co_return false; }

private:
    QStringList paths_;
    std::chrono::milliseconds frameInterval_;
};

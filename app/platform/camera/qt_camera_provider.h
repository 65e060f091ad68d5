#pragma once

#include "core/plugins/multimedia_library.h"
#include "platform/camera/camera_provider.h"

// The cameras that Qt Multimedia finds on this machine, asked of the multimedia library on first
// use.
class QtCameraProvider : public CameraProvider {
public:
    explicit QtCameraProvider(MultimediaLibrary& multimedia = MultimediaLibrary::instance()) : multimedia_(multimedia) {}

    QCoro::Task<QList<CameraDescription>> availableCameras() override;
    std::shared_ptr<CameraController> createController(const CameraDescription& camera,
                                                       ResolutionPreset preset) override;
    QCoro::Task<bool> hasTorch() override;

private:
    MultimediaLibrary& multimedia_;
};

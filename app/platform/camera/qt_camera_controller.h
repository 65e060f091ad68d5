#pragma once

#include "platform/camera/camera_controller.h"
#include "platform/camera/camera_device.h"
#include "platform/camera/resolution_preset.h"

#include <memory>

// A camera of this machine through Qt Multimedia (its device in libTivoraMultimedia.so): frames
// go on to the preview and, while streaming, to the frame callback.
class QtCameraController : public CameraController {
public:
    QtCameraController(std::unique_ptr<CameraDevice> device, ResolutionPreset preset);
    ~QtCameraController() override;

    QCoro::Task<> initialize() override;
    bool isInitialized() const override { return initialized_; }
    bool isStreamingImages() const override { return static_cast<bool>(onImage_); }
    bool isTakingPicture() const override { return takingPicture_; }

    FlashMode flashMode() const override;
    QCoro::Task<> setFlashMode(FlashMode mode) override;

    QCoro::Task<> startImageStream(CameraImageCallback onImage) override;
    QCoro::Task<> stopImageStream() override;

    QCoro::Task<QString> takePicture() override;

    void setPreviewSink(QObject* sink) override { device_->setPreviewSink(sink); }

    QCoro::Task<> dispose() override;

private:
    std::unique_ptr<CameraDevice> device_;
    ResolutionPreset preset_;
    CameraImageCallback onImage_;
    bool initialized_ = false;
    bool takingPicture_ = false;
};

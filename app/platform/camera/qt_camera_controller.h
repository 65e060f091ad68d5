#pragma once

#include "platform/camera/camera_controller.h"
#include "platform/camera/resolution_preset.h"

#include <QCameraDevice>
#include <QObject>
#include <QPointer>
#include <QVideoSink>

#include <memory>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;

// A camera of this machine through Qt Multimedia: frames come from a video sink of the capture
// session and go on to the preview and, while streaming, to the frame callback.
class QtCameraController : public QObject, public CameraController {
    Q_OBJECT
public:
    QtCameraController(QCameraDevice device, ResolutionPreset preset);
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

    void setPreviewSink(QVideoSink* sink) override { previewSink_ = sink; }

    QCoro::Task<> dispose() override;

private:
    void deliver(const QVideoFrame& frame);

    QCameraDevice device_;
    ResolutionPreset preset_;
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QCamera> camera_;
    std::unique_ptr<QVideoSink> sink_;
    std::unique_ptr<QImageCapture> imageCapture_;
    QPointer<QVideoSink> previewSink_;
    CameraImageCallback onImage_;
    bool initialized_ = false;
    bool takingPicture_ = false;
};

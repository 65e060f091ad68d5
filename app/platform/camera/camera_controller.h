#pragma once

#include "platform/camera/camera_image.h"
#include "platform/camera/flash_mode.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>

class QObject;

using CameraImageCallback = std::function<void(const std::shared_ptr<const CameraImage>&)>;

// One opened camera: its preview, its frame stream, its torch and its still pictures.
// Failures are CameraExceptions.
class CameraController {
public:
    virtual ~CameraController() = default;

    virtual QCoro::Task<> initialize() = 0;
    virtual bool isInitialized() const = 0;
    virtual bool isStreamingImages() const = 0;
    virtual bool isTakingPicture() const = 0;

    virtual FlashMode flashMode() const = 0;
    virtual QCoro::Task<> setFlashMode(FlashMode mode) = 0;

    // Every frame goes to `onImage` until the stream is stopped.
    virtual QCoro::Task<> startImageStream(CameraImageCallback onImage) = 0;
    virtual QCoro::Task<> stopImageStream() = 0;

    // The path of the picture file.
    virtual QCoro::Task<QString> takePicture() = 0;

    // Where the preview shows: a QML VideoOutput's video sink; null stops showing it.
    virtual void setPreviewSink(QObject* sink) = 0;

    virtual QCoro::Task<> dispose() = 0;
};

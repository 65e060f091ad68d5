#pragma once

#include "platform/camera/camera_controller.h"

#include <QSize>
#include <QString>

#include <functional>

class QObject;

// One camera of this machine as Qt Multimedia runs it, in libTivoraMultimedia.so. Nothing here
// waits: what the camera reports later arrives through the callbacks given, each pair of them
// answered at most once.
class CameraDevice {
public:
    virtual ~CameraDevice() = default;

    // False when the camera is no longer connected.
    virtual bool isConnected() const = 0;
    // Opens a capture session in the camera's format nearest `frameSize` and starts the camera;
    // `started` follows once it runs, or `failed` with the camera's error.
    virtual void start(QSize frameSize, std::function<void()> started,
                       std::function<void(const QString& error)> failed) = 0;
    // Closes the session; callbacks still waiting are dropped.
    virtual void stop() = 0;
    // Whether a session is open.
    virtual bool isOpen() const = 0;

    // Every frame goes to the preview and, while set, to `onImage`.
    virtual void setImageCallback(CameraImageCallback onImage) = 0;
    // A QML VideoOutput's video sink; null stops showing.
    virtual void setPreviewSink(QObject* sink) = 0;

    virtual bool isTorchOn() const = 0;
    // False, changing nothing, when the camera cannot do it.
    virtual bool setTorch(bool on) = 0;

    // Writes a still picture to `path`: `saved` follows with the file written, or `failed`.
    virtual void takePicture(const QString& path, std::function<void(const QString& fileName)> saved,
                             std::function<void(const QString& error)> failed) = 0;
};

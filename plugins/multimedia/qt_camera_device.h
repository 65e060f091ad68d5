/*
 * Declares the Qt Multimedia camera that implements CameraDevice. The capture objects are
 * forward-declared and held by unique_ptr, so they exist only between start and stop, while the
 * device description, the preview sink, the image callback and waiting pictures are kept as plain
 * members. Signals from those objects reach the private handlers, which route frames, settle the
 * start and fail pictures.
 */
#pragma once

#include "platform/camera/camera_device.h"

#include <QCameraDevice>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVideoSink>

#include <memory>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;

// A camera of this machine through Qt Multimedia: frames come from a video sink of the capture
// session and go on to the preview and, while set, to the image callback.
class QtCameraDevice : public QObject, public CameraDevice {
    Q_OBJECT
public:
    explicit QtCameraDevice(QCameraDevice device);
    ~QtCameraDevice() override;

    // A null QCameraDevice, as built for an id that matches no camera, reports itself
    // disconnected.
    bool isConnected() const override { return !device_.isNull(); }
    void start(QSize frameSize, std::function<void()> started, std::function<void(const QString& error)> failed) override;
    void stop() override;
    // Open means start has run and stop has not, judged by whether the image capture exists.
    bool isOpen() const override { return static_cast<bool>(imageCapture_); }

    void setImageCallback(CameraImageCallback onImage) override { onImage_ = std::move(onImage); }
    // An object that is not a QVideoSink is stored as null, and frames then reach no preview.
    void setPreviewSink(QObject* sink) override { previewSink_ = qobject_cast<QVideoSink*>(sink); }

    bool isTorchOn() const override;
    bool setTorch(bool on) override;

    void takePicture(const QString& path, std::function<void(const QString& fileName)> saved,
                     std::function<void(const QString& error)> failed) override;

private:
    struct Picture {
        std::function<void(const QString& fileName)> saved;
        std::function<void(const QString& error)> failed;
    };

    void deliver(const QVideoFrame& frame);
    void settleStart(const QString& error);
    void failPictures(int id, const QString& error);

    QCameraDevice device_;
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QCamera> camera_;
    std::unique_ptr<QVideoSink> sink_;
    std::unique_ptr<QImageCapture> imageCapture_;
    // QPointer turns null when the sink is destroyed, so deliver then skips the preview.
    QPointer<QVideoSink> previewSink_;
    CameraImageCallback onImage_;
    std::function<void()> started_;
    std::function<void(const QString& error)> startFailed_;
    // Callbacks of pictures still waiting, keyed by the id that captureToFile returned.
    QHash<int, Picture> pictures_;
};

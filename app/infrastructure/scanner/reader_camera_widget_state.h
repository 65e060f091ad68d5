#pragma once

#include "domain/scanner/camera_manager_service.h"
#include "domain/scanner/read_barcode_from_camera.h"
#include "infrastructure/scanner/reader_camera_widget_params.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <memory>

// The camera widget's side in C++: opens the camera when created, closes it when the app
// leaves the foreground and reopens it on return, and, when it analyses frames, hands one frame
// at a time to the frame reader and each hit to the scanner, waiting for the scanner to finish
// with it and then for the analysis pause before the next frame.
class ReaderCameraWidgetState : public QObject {
    Q_OBJECT
    // The video sink of the QML VideoOutput that shows the preview.
    Q_PROPERTY(QObject* previewSink READ previewSink WRITE setPreviewSink NOTIFY previewSinkChanged)
    Q_PROPERTY(bool previewReady READ previewReady NOTIFY previewReadyChanged)
    Q_PROPERTY(bool cameraMissing READ cameraMissing NOTIFY cameraMissingChanged)
public:
    explicit ReaderCameraWidgetState(ReaderCameraWidgetParams params, QObject* parent = nullptr);
    ~ReaderCameraWidgetState() override;

    QObject* previewSink() const { return previewSink_; }
    void setPreviewSink(QObject* sink);
    // A camera is open and its preview can show.
    bool previewReady() const { return previewReady_; }
    // The last open found no camera at all.
    bool cameraMissing() const { return cameraMissing_; }

    void openCamera();
    QCoro::Task<> disposeCamera();
    void didChangeAppLifecycleState(Qt::ApplicationState state);

    void processImageStream(const std::shared_ptr<const CameraImage>& image);
    CameraImageCallback frameCallback();

Q_SIGNALS:
    void previewSinkChanged();
    void previewReadyChanged();
    void cameraMissingChanged();

private:
    QCoro::Task<> open();
    QCoro::Task<> analyse(std::shared_ptr<const CameraImage> image);
    void setPreviewReady(bool ready);
    void setCameraMissing(bool missing);

    ReaderCameraWidgetParams params_;
    std::shared_ptr<CameraManagerService> cameraManager_;
    std::shared_ptr<ReadBarcodeFromCamera> frameReader_;
    std::shared_ptr<CameraController> openedController_;
    QPointer<QObject> previewSink_;
    bool previewReady_ = false;
    bool cameraMissing_ = false;
    bool isProcessing_ = false;
};

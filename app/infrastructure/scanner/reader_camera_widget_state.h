#pragma once

#include "domain/scanner/camera_manager_service.h"
#include "domain/scanner/read_barcode_from_camera.h"
#include "infrastructure/scanner/reader_camera_widget_params.h"
#include "ui/shell/app_lifecycle_state.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <memory>
#include <optional>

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
    Q_PROPERTY(bool camerasUnavailable READ camerasUnavailable NOTIFY camerasUnavailableChanged)
    // The window showing the preview: hiding, minimising or taking it off the screen is leaving
    // the foreground.
    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged)
public:
    explicit ReaderCameraWidgetState(ReaderCameraWidgetParams params, QObject* parent = nullptr);
    ~ReaderCameraWidgetState() override;

    QObject* previewSink() const { return previewSink_; }
    void setPreviewSink(QObject* sink);
    // A camera is open and its preview can show.
    bool previewReady() const { return previewReady_; }
    // The last open found no camera at all.
    bool cameraMissing() const { return cameraMissing_; }
    // The last open could not reach the cameras: the multimedia library cannot be opened.
    bool camerasUnavailable() const { return camerasUnavailable_; }
    QWindow* window() const { return window_; }
    void setWindow(QWindow* window);

    void openCamera();
    QCoro::Task<> disposeCamera();
    // Only a hidden, paused or ended app closes the camera: a desktop window without the focus is
    // still in sight. Back in the foreground, a camera closed that way opens again.
    void didChangeAppLifecycleState(AppLifecycleState state);

    bool eventFilter(QObject* watched, QEvent* event) override;

    void processImageStream(const std::shared_ptr<const CameraImage>& image);
    CameraImageCallback frameCallback();
    // The frame stream is stopped: the answer of a frame still being read goes nowhere.
    void analysisStopped() { ++analysisRound_; }

Q_SIGNALS:
    void previewSinkChanged();
    void previewReadyChanged();
    void cameraMissingChanged();
    void camerasUnavailableChanged();
    void windowChanged();

private:
    QCoro::Task<> open();
    QCoro::Task<> analyse(std::shared_ptr<const CameraImage> image);
    void setPreviewReady(bool ready);
    void setCameraMissing(bool missing);
    void setCamerasUnavailable(bool unavailable);

    ReaderCameraWidgetParams params_;
    std::shared_ptr<CameraManagerService> cameraManager_;
    std::shared_ptr<ReadBarcodeFromCamera> frameReader_;
    std::shared_ptr<CameraController> openedController_;
    QPointer<QObject> previewSink_;
    bool previewReady_ = false;
    bool cameraMissing_ = false;
    bool camerasUnavailable_ = false;
    QPointer<QWindow> window_;
    QMetaObject::Connection windowVisibility_;
    bool closedInBackground_ = false;
    // Moves on whenever analysis stops or the camera closes; a frame read in an earlier round
    // reaches no one.
    quint64 analysisRound_ = 0;
    // The round of the frame being analysed, until the pause after it ends; no other frame is
    // analysed meanwhile. A close clears it: its frame's analysis then touches nothing.
    std::optional<quint64> processingRound_;
    // Counts the opens and closes asked for: only the latest one says whether the preview shows.
    quint64 cameraRequests_ = 0;
};

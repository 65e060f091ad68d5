#include "platform/camera/qt_camera_controller.h"

#include "core/time/clock.h"
#include "domain/codes/uuid.h"
#include "core/async/completer.h"
#include "platform/camera/camera_exception.h"
#include "platform/camera/camera_picture_folder.h"

#include <QCamera>
#include <QDir>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QVideoSink>

#include <chrono>
#include <cstdlib>

namespace {

// A camera that neither starts nor reports an error within this time counts as failed.
constexpr std::chrono::seconds startLimit(10);

QCameraFormat nearestFormat(const QCameraDevice& device, QSize target) {
    QCameraFormat best;
    qint64 bestDistance = 0;
    for (const QCameraFormat& format : device.videoFormats()) {
        const QSize size = format.resolution();
        const qint64 distance = std::llabs(qint64(size.width()) * size.height() - qint64(target.width()) * target.height());
        if (best.isNull() || distance < bestDistance ||
            (distance == bestDistance && format.maxFrameRate() > best.maxFrameRate())) {
            best = format;
            bestDistance = distance;
        }
    }
    return best;
}

QCoro::Task<> failAfterLimit(std::shared_ptr<Completer> started) {
    co_await Clock::current().delay(startLimit);
    started->fail(std::make_exception_ptr(
        CameraException(QStringLiteral("cameraNotStarted"), QStringLiteral("the camera did not start in time"))));
}

}  // namespace

QtCameraController::QtCameraController(QCameraDevice device, ResolutionPreset preset)
    : device_(std::move(device)), preset_(preset) {}

QtCameraController::~QtCameraController() = default;

QCoro::Task<> QtCameraController::initialize() {
    if (device_.isNull())
        throw CameraException(QStringLiteral("cameraNotFound"), QStringLiteral("the camera is no longer connected"));
    session_ = std::make_unique<QMediaCaptureSession>();
    camera_ = std::make_unique<QCamera>(device_);
    sink_ = std::make_unique<QVideoSink>();
    imageCapture_ = std::make_unique<QImageCapture>();
    const QCameraFormat format = nearestFormat(device_, ResolutionPresets::frameSize(preset_));
    if (!format.isNull())
        camera_->setCameraFormat(format);
    session_->setCamera(camera_.get());
    session_->setVideoSink(sink_.get());
    session_->setImageCapture(imageCapture_.get());
    connect(sink_.get(), &QVideoSink::videoFrameChanged, this, &QtCameraController::deliver);

    auto started = std::make_shared<Completer>();
    connect(camera_.get(), &QCamera::activeChanged, started.get(), [started](bool active) {
        if (active)
            started->complete();
    });
    connect(camera_.get(), &QCamera::errorOccurred, started.get(), [started](QCamera::Error, const QString& text) {
        started->fail(std::make_exception_ptr(CameraException(QStringLiteral("cameraError"), text)));
    });
    auto limit = failAfterLimit(started);
    camera_->start();
    co_await Completer::future(started);
    initialized_ = true;
}

FlashMode QtCameraController::flashMode() const {
    return camera_ && camera_->torchMode() == QCamera::TorchOn ? FlashMode::torch : FlashMode::off;
}

QCoro::Task<> QtCameraController::setFlashMode(FlashMode mode) {
    const QCamera::TorchMode torch = mode == FlashMode::torch ? QCamera::TorchOn : QCamera::TorchOff;
    if (!camera_ || !camera_->isTorchModeSupported(torch))
        throw CameraException(QStringLiteral("setFlashModeFailed"), QStringLiteral("the camera has no torch"));
    camera_->setTorchMode(torch);
    co_return;
}

QCoro::Task<> QtCameraController::startImageStream(CameraImageCallback onImage) {
    onImage_ = std::move(onImage);
    co_return;
}

QCoro::Task<> QtCameraController::stopImageStream() {
    onImage_ = nullptr;
    co_return;
}

QCoro::Task<QString> QtCameraController::takePicture() {
    if (!imageCapture_)
        throw CameraException(QStringLiteral("takePictureFailed"), QStringLiteral("the camera is not open"));
    takingPicture_ = true;
    auto saved = std::make_shared<Completer>();
    auto path = std::make_shared<QString>();
    const QString location = QDir(cameraPictureFolder()).filePath(Uuid::generate().value() + QStringLiteral(".jpg"));
    const int id = imageCapture_->captureToFile(location);
    connect(imageCapture_.get(), &QImageCapture::imageSaved, saved.get(),
            [saved, path, id](int savedId, const QString& fileName) {
                if (savedId != id)
                    return;
                *path = fileName;
                saved->complete();
            });
    connect(imageCapture_.get(), &QImageCapture::errorOccurred, saved.get(),
            [saved, id](int failedId, QImageCapture::Error, const QString& text) {
                if (failedId == id || failedId == -1)
                    saved->fail(std::make_exception_ptr(CameraException(QStringLiteral("takePictureFailed"), text)));
            });
    std::exception_ptr failure;
    try {
        co_await Completer::future(saved);
    } catch (...) {
        failure = std::current_exception();
    }
    takingPicture_ = false;
    if (failure)
        std::rethrow_exception(failure);
    co_return *path;
}

QCoro::Task<> QtCameraController::dispose() {
    onImage_ = nullptr;
    initialized_ = false;
    if (camera_)
        camera_->stop();
    session_.reset();
    imageCapture_.reset();
    sink_.reset();
    camera_.reset();
    co_return;
}

void QtCameraController::deliver(const QVideoFrame& frame) {
    if (previewSink_)
        previewSink_->setVideoFrame(frame);
    if (onImage_)
        onImage_(frame);
}

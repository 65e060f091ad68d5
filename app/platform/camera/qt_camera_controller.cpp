/*
 * Drives a camera device whose answers come through callbacks, and turns those answers into
 * awaitable completers. initialize starts the device and waits until it starts, reports an error
 * or reaches a ten-second limit. takePicture names a new file in the picture folder and waits for
 * the device to save it. The frame callback is kept both here and on the device, so
 * isStreamingImages follows what was last set.
 */
#include "platform/camera/qt_camera_controller.h"

#include "core/time/clock.h"
#include "domain/codes/uuid.h"
#include "core/async/completer.h"
#include "platform/camera/camera_exception.h"
#include "platform/camera/camera_picture_folder.h"
#include "platform/files/file_write_exception.h"

#include <QDir>
#include <QFile>

#include <chrono>

namespace {

// A camera that neither starts nor reports an error within this time counts as failed.
constexpr std::chrono::seconds startLimit(10);

// Holds its own reference to the completer, so it can still fail it after initialize has moved on.
QCoro::Task<> failAfterLimit(std::shared_ptr<Completer> started) {
    co_await Clock::current().delay(startLimit);
    started->fail(std::make_exception_ptr(
        CameraException(QStringLiteral("cameraNotStarted"), QStringLiteral("the camera did not start in time"))));
}

}  // namespace

QtCameraController::QtCameraController(std::unique_ptr<CameraDevice> device, ResolutionPreset preset)
    : device_(std::move(device)), preset_(preset) {}

QtCameraController::~QtCameraController() = default;

QCoro::Task<> QtCameraController::initialize() {
    if (!device_->isConnected())
        throw CameraException(QStringLiteral("cameraNotFound"), QStringLiteral("the camera is no longer connected"));
    // Shared by the time limit and both device callbacks, so any one of them can end the wait
    // below.
    auto started = std::make_shared<Completer>();
    auto limit = failAfterLimit(started);
    device_->start(
        ResolutionPresets::frameSize(preset_), [started] { started->complete(); },
        [started](const QString& error) {
            started->fail(std::make_exception_ptr(CameraException(QStringLiteral("cameraError"), error)));
        });
    // Rethrows cameraError or cameraNotStarted; in that case initialized_ stays false.
    co_await Completer::future(started);
    initialized_ = true;
}

FlashMode QtCameraController::flashMode() const { return device_->isTorchOn() ? FlashMode::torch : FlashMode::off; }

QCoro::Task<> QtCameraController::setFlashMode(FlashMode mode) {
    // setTorch changes nothing and returns false when the camera cannot do it, which is reported
    // here as setFlashModeFailed.
    if (!device_->setTorch(mode == FlashMode::torch))
        throw CameraException(QStringLiteral("setFlashModeFailed"), QStringLiteral("the camera has no torch"));
    co_return;
}

QCoro::Task<> QtCameraController::startImageStream(CameraImageCallback onImage) {
    onImage_ = std::move(onImage);
    // Handed to the device as well, which passes each frame to it while it is set.
    device_->setImageCallback(onImage_);
    co_return;
}

QCoro::Task<> QtCameraController::stopImageStream() {
    onImage_ = nullptr;
    device_->setImageCallback(nullptr);
    co_return;
}

QCoro::Task<QString> QtCameraController::takePicture() {
    if (!device_->isOpen())
        throw CameraException(QStringLiteral("takePictureFailed"), QStringLiteral("the camera is not open"));
    QString location;
    try {
        // A FileWriteException from preparing the folder is reported as takePictureFailed, before
        // anything is captured.
        location = QDir(cameraPictureFolder()).filePath(Uuid::generate().value() + QStringLiteral(".jpg"));
    } catch (const FileWriteException& error) {
        throw CameraException(QStringLiteral("takePictureFailed"), error.message());
    }
    // Set only after the checks above, so a refused request never shows as in progress.
    takingPicture_ = true;
    auto saved = std::make_shared<Completer>();
    // Filled in by the saved callback, which runs after this coroutine has suspended; shared so
    // that both can reach it.
    auto path = std::make_shared<QString>();
    device_->takePicture(
        location,
        [saved, path](const QString& fileName) {
            // The capture writes with the process's default mode; the folder already keeps others out.
            if (!QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner)) {
                // A picture whose permissions cannot be narrowed to the owner is deleted, and the
                // capture fails.
                QFile::remove(fileName);
                saved->fail(std::make_exception_ptr(
                    CameraException(QStringLiteral("takePictureFailed"), QStringLiteral("cannot restrict the picture"))));
                return;
            }
            *path = fileName;
            saved->complete();
        },
        [saved](const QString& error) {
            saved->fail(std::make_exception_ptr(CameraException(QStringLiteral("takePictureFailed"), error)));
        });
    // The failure is held so that takingPicture_ is cleared on success and on failure alike; only
    // then is it rethrown.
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
    // Cleared before stopping, so the device keeps no callback once the controller is disposed.
    device_->setImageCallback(nullptr);
    device_->stop();
    co_return;
}

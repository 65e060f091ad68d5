/*
 * Runs one camera through a Qt capture session that is built anew on each start: frames arrive on
 * an internal video sink, and deliver forwards them to the preview sink and the image callback.
 * The start is settled once, by the first activation or error. Pictures are captured to files and
 * matched to their callbacks by the capture id kept in pictures_ until saved or failed. Stop tears
 * everything down and drops pending callbacks without calling them.
 */
#include "qt_camera_device.h"

#include "video_camera_image.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>

#include <cstdlib>
#include <utility>

namespace {

// Picks the format whose pixel count is closest to the target's, ties going to the higher maximum
// frame rate; for a 1280x720 target (921600 pixels) a 1280x720 format beats 1920x1080 (distance
// 1152000). A device with no formats gives a null format.
QCameraFormat nearestFormat(const QCameraDevice& device, QSize target) {
    QCameraFormat best;
    qint64 bestDistance = 0;
    for (const QCameraFormat& format : device.videoFormats()) {
        const QSize size = format.resolution();
        const qint64 distance = std::llabs(qint64(size.width()) * size.height() - qint64(target.width()) * target.height());
        // While nothing is chosen yet, best is null, so the first format always wins.
        if (best.isNull() || distance < bestDistance ||
            (distance == bestDistance && format.maxFrameRate() > best.maxFrameRate())) {
            best = format;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

QtCameraDevice::QtCameraDevice(QCameraDevice device) : device_(std::move(device)) {}

QtCameraDevice::~QtCameraDevice() = default;

void QtCameraDevice::start(QSize frameSize, std::function<void()> started,
                           std::function<void(const QString& error)> failed) {
    session_ = std::make_unique<QMediaCaptureSession>();
    camera_ = std::make_unique<QCamera>(device_);
    sink_ = std::make_unique<QVideoSink>();
    imageCapture_ = std::make_unique<QImageCapture>();
    const QCameraFormat format = nearestFormat(device_, frameSize);
    // A null format leaves the camera on its default format.
    if (!format.isNull())
        camera_->setCameraFormat(format);
    session_->setCamera(camera_.get());
    session_->setVideoSink(sink_.get());
    session_->setImageCapture(imageCapture_.get());
    connect(sink_.get(), &QVideoSink::videoFrameChanged, this, &QtCameraDevice::deliver);

    started_ = std::move(started);
    startFailed_ = std::move(failed);
    // Only becoming active settles the start; a later deactivation is ignored.
    connect(camera_.get(), &QCamera::activeChanged, this, [this](bool active) {
        if (active)
            settleStart({});
    });
    connect(camera_.get(), &QCamera::errorOccurred, this,
            [this](QCamera::Error, const QString& text) { settleStart(text); });
    // take removes the entry, so each picture's callbacks run at most once, and an unknown id
    // yields an empty Picture whose callbacks are not called.
    connect(imageCapture_.get(), &QImageCapture::imageSaved, this, [this](int id, const QString& fileName) {
        if (const auto picture = pictures_.take(id); picture.saved)
            picture.saved(fileName);
    });
    connect(imageCapture_.get(), &QImageCapture::errorOccurred, this,
            [this](int id, QImageCapture::Error, const QString& text) { failPictures(id, text); });
    // Every connection is made before the camera starts, so activation, errors and frames all find
    // their handlers.
    camera_->start();
}

void QtCameraDevice::stop() {
    if (camera_)
        camera_->stop();
    // The session is destroyed before the capture, sink and camera it refers to.
    session_.reset();
    imageCapture_.reset();
    sink_.reset();
    camera_.reset();
    // With the callbacks cleared, a start or picture still pending is never reported.
    started_ = nullptr;
    startFailed_ = nullptr;
    pictures_.clear();
}

bool QtCameraDevice::isTorchOn() const { return camera_ && camera_->torchMode() == QCamera::TorchOn; }

bool QtCameraDevice::setTorch(bool on) {
    const QCamera::TorchMode torch = on ? QCamera::TorchOn : QCamera::TorchOff;
    // Fails when no camera is open or the device lacks that torch mode; the mode is set only when
    // it is supported.
    if (!camera_ || !camera_->isTorchModeSupported(torch))
        return false;
    camera_->setTorchMode(torch);
    return true;
}

void QtCameraDevice::takePicture(const QString& path, std::function<void(const QString& fileName)> saved,
                                 std::function<void(const QString& error)> failed) {
    // Must follow start: imageCapture_ exists only between start and stop.
    const int id = imageCapture_->captureToFile(path);
    pictures_.insert(id, {std::move(saved), std::move(failed)});
}

void QtCameraDevice::deliver(const QVideoFrame& frame) {
    if (previewSink_)
        previewSink_->setVideoFrame(frame);
    if (onImage_)
        onImage_(std::make_shared<VideoCameraImage>(frame));
}

void QtCameraDevice::settleStart(const QString& error) {
    // Both callbacks are taken out before either runs, so a start settles at most once even if
    // activation and an error both arrive.
    const auto started = std::exchange(started_, nullptr);
    const auto failed = std::exchange(startFailed_, nullptr);
    // An empty error means the camera became active.
    if (error.isEmpty() && started)
        started();
    else if (!error.isEmpty() && failed)
        failed(error);
}

// An error without a picture's id (-1) fails every picture waiting.
void QtCameraDevice::failPictures(int id, const QString& error) {
    // The ids are gathered first because take changes the hash while the loop runs.
    const QList<int> failing = id == -1 ? pictures_.keys() : QList<int>{id};
    for (const int each : failing) {
        if (const auto picture = pictures_.take(each); picture.failed)
            picture.failed(error);
    }
}

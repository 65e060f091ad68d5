#include "platform/camera/file_camera_controller.h"

#include "core/plugins/multimedia_library.h"
#include "core/time/clock.h"
#include "domain/codes/uuid.h"
#include "platform/camera/camera_exception.h"
#include "platform/camera/camera_picture_folder.h"
#include "platform/camera/greyscale_camera_image.h"
#include "platform/files/file_write_exception.h"
#include "platform/files/private_file_writer.h"
#include "pictures/raster_picture_format.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcFileCamera, "tivora.camera.files")

// The picture in the file, read only as the kind its first bytes tell; empty, with the reason in
// `error`, when it cannot be.
QImage readPicture(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    const std::optional<QByteArray> format = RasterPictureFormat::of(file);
    if (!format) {
        error = RasterPictureFormat::refusal();
        return {};
    }
    QImageReader reader(&file);
    RasterPictureFormat::holdTo(reader, *format);
    QImage image = reader.read();
    if (image.isNull())
        error = reader.errorString();
    return image;
}

}  // namespace

FileCameraController::FileCameraController(QStringList imagePaths, std::chrono::milliseconds frameInterval)
    : imagePaths_(std::move(imagePaths)), frameInterval_(frameInterval) {}

QCoro::Task<> FileCameraController::initialize() {
    if (imagePaths_.isEmpty())
        throw CameraException(QStringLiteral("cameraNotFound"), QStringLiteral("no image files to play"));
    initialized_ = true;
    auto playing = play(QPointer(this), ++session_);
    co_return;
}

QCoro::Task<> FileCameraController::setFlashMode(FlashMode mode) {
    if (mode == FlashMode::torch)
        throw CameraException(QStringLiteral("setFlashModeFailed"), QStringLiteral("image files have no torch"));
    co_return;
}

QCoro::Task<> FileCameraController::startImageStream(CameraImageCallback onImage) {
    onImage_ = std::move(onImage);
    co_return;
}

QCoro::Task<> FileCameraController::stopImageStream() {
    onImage_ = nullptr;
    co_return;
}

QCoro::Task<QString> FileCameraController::takePicture() {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (shownImage_.isNull() || !shownImage_.save(&buffer, "JPEG"))
        throw CameraException(QStringLiteral("takePictureFailed"), QStringLiteral("no image to save"));
    const QString folder = cameraPictureFolder();
    const QString name = Uuid::generate().value() + QStringLiteral(".jpg");
    try {
        PrivateFileWriter::write(folder, name, jpeg);
    } catch (const FileWriteException& error) {
        throw CameraException(QStringLiteral("takePictureFailed"), error.message());
    }
    co_return QDir(folder).filePath(name);
}

QCoro::Task<> FileCameraController::dispose() {
    onImage_ = nullptr;
    initialized_ = false;
    ++session_;
    co_return;
}

QCoro::Task<> FileCameraController::play(QPointer<FileCameraController> self, int session) {
    while (self && self->session_ == session) {
        self->showNextImage();
        const auto interval = self->frameInterval_;
        co_await Clock::current().delay(interval);
    }
}

void FileCameraController::showNextImage() {
    // The file of a frame not analysed yet stays in view, read anew: it may have changed meanwhile.
    if (onImage_ && streamed_ && !streamed_->wasRead())
        nextImage_ = shownIndex_;
    streamed_ = nullptr;
    // A round without any readable file shows nothing. A file that failed is read again once it
    // has changed, as a file being replaced does; not before: a damaged PNG would have the decoder
    // complain on standard error at every frame.
    for (qsizetype tried = 0; tried < imagePaths_.size(); ++tried) {
        const qsizetype index = nextImage_;
        const QString& path = imagePaths_.at(index);
        nextImage_ = (index + 1) % imagePaths_.size();
        // Taken before the read, so that a change during the read is read again.
        const FileStamp stamp = stampOf(path);
        if (const auto failed = unreadable_.constFind(path); failed != unreadable_.cend() && *failed == stamp)
            continue;
        QString error;
        const QImage image = readPicture(path, error);
        if (image.isNull()) {
            unreadable_.insert(path, stamp);
            qCWarning(lcFileCamera).noquote() << "passing over" << path << "-" << error;
            continue;
        }
        unreadable_.remove(path);
        shownImage_ = image.convertToFormat(QImage::Format_Grayscale8);
        shownIndex_ = index;
        if (previewSink_)
            showOnPreview();
        if (onImage_)
            streamShownImage();
        return;
    }
}

FileCameraController::FileStamp FileCameraController::stampOf(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    return {true, file.size(), file.fileTime(QFileDevice::FileModificationTime),
            file.fileTime(QFileDevice::FileMetadataChangeTime)};
}

void FileCameraController::streamShownImage() {
    streamed_ = std::make_shared<GreyscaleCameraImage>(shownImage_);
    // Called last: the callback may stop the stream.
    const auto onImage = onImage_;
    onImage(streamed_);
}

void FileCameraController::showOnPreview() {
    try {
        MultimediaLibrary::instance().showOnPreview(previewSink_, shownImage_);
    } catch (const FeatureUnavailable&) {
        // Logged by the library: the preview stays black, the frames are still analysed.
        previewSink_ = nullptr;
    }
}

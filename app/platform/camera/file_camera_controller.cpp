#include "platform/camera/file_camera_controller.h"

#include "core/async/run_in_background.h"
#include "core/plugins/multimedia_library.h"
#include "core/time/clock.h"
#include "domain/codes/uuid.h"
#include "pictures/picture_threads.h"
#include "pictures/shown_picture.h"
#include "platform/camera/camera_exception.h"
#include "platform/camera/camera_picture_folder.h"
#include "platform/camera/greyscale_camera_image.h"
#include "platform/files/file_read_exception.h"
#include "platform/files/file_write_exception.h"
#include "platform/files/private_file_writer.h"
#include "platform/files/photo_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcFileCamera, "tivora.camera.files")

// The file's picture as a frame: only a regular file is opened, and it is decoded as any picture
// from outside is, no larger than the camera's frame. Empty, with the reason in `error`, when it
// cannot be. Slow for a large picture: run on PictureThreads.
QImage readFrame(const QString& path, QSize frameSize, QString& error) {
    try {
        const std::unique_ptr<QFile> file = PhotoFiles::open(path);
        const QImage picture = ShownPicture::decodePhoto(*file, frameSize, ShownPicture::Fit::inside, &error);
        return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_Grayscale8);
    } catch (const FileReadException& refused) {
        error = refused.message();
        return {};
    }
}

}  // namespace

FileCameraController::FileCameraController(QStringList imagePaths, std::chrono::milliseconds frameInterval,
                                           ResolutionPreset preset, qsizetype playedFrameBytes)
    : imagePaths_(std::move(imagePaths)),
      frameInterval_(frameInterval),
      frameSize_(ResolutionPresets::frameSize(preset)),
      playedFrameBytes_(std::min(playedFrameBytes, keptFrameBytes)),
      played_(imagePaths_.size()),
      frameBytes_(imagePaths_.size(), 0) {}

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
        co_await showNextImage(self, session);
        if (!self || self->session_ != session)
            co_return;
        const auto interval = self->frameInterval_;
        co_await Clock::current().delay(interval);
    }
}

QCoro::Task<> FileCameraController::showNextImage(QPointer<FileCameraController> self, int session) {
    // The file of a frame not analysed yet stays in view: it is read anew if it has changed meanwhile.
    if (self->onImage_ && self->streamed_ && !self->streamed_->wasRead())
        self->nextImage_ = self->shownIndex_;
    self->streamed_ = nullptr;
    // A round without any readable file shows nothing. A file that failed is read again once it
    // has changed, as a file being replaced does; not before, so that it is named once.
    for (qsizetype tried = 0; tried < self->played_; ++tried) {
        const qsizetype index = self->nextImage_ < self->played_ ? self->nextImage_ : 0;
        const QString path = self->imagePaths_.at(index);
        const QString key = self->frameKey(path);
        self->nextImage_ = (index + 1) % self->played_;
        // Taken before the read, so that a change during the read is read again.
        const FileStamp stamp = FileStamp::of(path);
        if (const auto failed = unreadable().constFind(path); failed != unreadable().cend() && *failed == stamp) {
            self->measure(index, 0, false);
            continue;
        }
        if (const DecodedFrame* kept = decoded().object(key); kept && kept->stamp == stamp) {
            self->measure(index, kept->grey.sizeInBytes(), false);
            if (index >= self->played_)
                continue;
            self->show(index, kept->grey);
            co_return;
        }
        if (const auto left = leftOut().constFind(key); left != leftOut().cend() && left->stamp == stamp) {
            self->measure(index, left->bytes, false);
            // Decoded again only once room has freed for it.
            if (index >= self->played_)
                continue;
        }
        auto reading = runInBackground(PictureThreads::pool(), [path, frameSize = self->frameSize_] {
            QString error;
            QImage frame = readFrame(path, frameSize, error);
            return std::pair(std::move(frame), std::move(error));
        });
        const std::pair<QImage, QString> read = co_await std::move(reading);
        if (!self || self->session_ != session)
            co_return;
        const QImage& frame = read.first;
        if (frame.isNull()) {
            decoded().remove(key);
            leftOut().remove(key);
            unreadable().insert(path, stamp);
            qCWarning(lcFileCamera).noquote() << "passing over" << path << "-" << read.second;
            self->measure(index, 0, false);
            continue;
        }
        unreadable().remove(path);
        self->measure(index, frame.sizeInBytes(), true);
        if (index >= self->played_) {
            leftOut().insert(key, {stamp, frame.sizeInBytes()});
            continue;
        }
        leftOut().remove(key);
        decoded().insert(key, new DecodedFrame{stamp, frame}, frame.sizeInBytes());
        self->show(index, frame);
        co_return;
    }
}

qsizetype FileCameraController::filesFitting() const {
    qsizetype total = 0;
    for (qsizetype fitting = 0; fitting < frameBytes_.size(); ++fitting) {
        total += frameBytes_.at(fitting);
        // The first file is played whatever its size.
        if (total > playedFrameBytes_)
            return std::max<qsizetype>(fitting, 1);
    }
    return frameBytes_.size();
}

void FileCameraController::measure(qsizetype index, qsizetype bytes, bool decodedNow) {
    if (frameBytes_.at(index) == bytes)
        return;
    frameBytes_[index] = bytes;
    const qsizetype fitting = filesFitting();
    if (fitting < played_ && decodedNow) {
        // Decoded again at every turn otherwise, as the frames pushed one another out.
        qCWarning(lcFileCamera).noquote()
            << QStringLiteral("playing the first %1 of %2 files: their frames fill the %3 MB kept decoded; "
                              "%4 and the files after it are left out")
                   .arg(fitting)
                   .arg(imagePaths_.size())
                   .arg(playedFrameBytes_ / (1024 * 1024))
                   .arg(imagePaths_.at(fitting));
    }
    // The frames of the files left out are not played: what they held is free. Those measured are
    // left out at the next opening too, while they do not fit.
    for (qsizetype left = fitting; left < played_; ++left) {
        const QString& path = imagePaths_.at(left);
        decoded().remove(frameKey(path));
        if (frameBytes_.at(left) > 0)
            leftOut().insert(frameKey(path), {FileStamp::of(path), frameBytes_.at(left)});
    }
    played_ = fitting;
    if (nextImage_ >= played_)
        nextImage_ = 0;
}

QString FileCameraController::frameKey(const QString& path) const {
    return QStringLiteral("%1x%2 %3").arg(frameSize_.width()).arg(frameSize_.height()).arg(path);
}

void FileCameraController::show(qsizetype index, const QImage& grey) {
    shownImage_ = grey;
    shownIndex_ = index;
    if (previewSink_)
        showOnPreview();
    if (onImage_)
        streamShownImage();
}

QCache<QString, FileCameraController::DecodedFrame>& FileCameraController::decoded() {
    // Those of the files a camera plays fit: they push out only frames no camera shows now.
    static QCache<QString, DecodedFrame> frames(keptFrameBytes);
    return frames;
}

QHash<QString, FileCameraController::MeasuredFrame>& FileCameraController::leftOut() {
    static QHash<QString, MeasuredFrame> files;
    return files;
}

QHash<QString, FileStamp>& FileCameraController::unreadable() {
    static QHash<QString, FileStamp> files;
    return files;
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

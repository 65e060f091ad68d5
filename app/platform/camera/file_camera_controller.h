#pragma once

#include "platform/camera/camera_controller.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <chrono>

// A camera that plays image files in a loop, one frame per interval of the app's clock, as
// greyscale frames; a file that cannot be read is logged and passed over until it changes (a file
// being replaced is read again on its next turn). While frames are streamed, a file stays in view until a frame of it has been analysed,
// as a code is held before a camera until it is read: the pause between analyses would otherwise
// skip files. It has no torch. The multimedia library is opened only to show the preview.
class GreyscaleCameraImage;

class FileCameraController : public QObject, public CameraController {
    Q_OBJECT
public:
    FileCameraController(QStringList imagePaths, std::chrono::milliseconds frameInterval);

    QCoro::Task<> initialize() override;
    bool isInitialized() const override { return initialized_; }
    bool isStreamingImages() const override { return static_cast<bool>(onImage_); }
    bool isTakingPicture() const override { return false; }

    FlashMode flashMode() const override { return FlashMode::off; }
    QCoro::Task<> setFlashMode(FlashMode mode) override;

    QCoro::Task<> startImageStream(CameraImageCallback onImage) override;
    QCoro::Task<> stopImageStream() override;

    QCoro::Task<QString> takePicture() override;

    void setPreviewSink(QObject* sink) override { previewSink_ = sink; }

    QCoro::Task<> dispose() override;

private:
    // What tells a file that changed from the one that was read.
    struct FileStamp {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        QDateTime changed;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp stampOf(const QString& path);

    static QCoro::Task<> play(QPointer<FileCameraController> self, int session);
    void showNextImage();
    void showOnPreview();
    void streamShownImage();

    QStringList imagePaths_;
    std::chrono::milliseconds frameInterval_;
    qsizetype nextImage_ = 0;
    // The file of the image shown.
    qsizetype shownIndex_ = 0;
    // The files that could not be read, as they were then.
    QHash<QString, FileStamp> unreadable_;
    QImage shownImage_;
    QPointer<QObject> previewSink_;
    CameraImageCallback onImage_;
    // The last frame streamed.
    std::shared_ptr<const GreyscaleCameraImage> streamed_;
    bool initialized_ = false;
    int session_ = 0;
};

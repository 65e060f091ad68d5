#pragma once

#include "platform/camera/camera_controller.h"
#include "platform/files/file_stamp.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <chrono>

// A camera that plays image files in a loop, one frame per interval of the app's clock, as
// greyscale frames. Each file is decoded off the window's thread, as any picture from outside is,
// and once for each change of it, whichever camera shows it; only a regular file is opened. A file that cannot be read is
// logged and passed over until it changes (a file being replaced is read again on its next turn). While frames are streamed, a file stays in view until a frame of it has been analysed,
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
    // The files that could not be read, as they were then: named once, whichever camera met them.
    static QHash<QString, FileStamp>& unreadable();
    struct DecodedFrame {
        FileStamp stamp;
        QImage grey;
    };
    // The frames of the files as they were when decoded, within a bound of memory: a camera opened
    // again shows them at once.
    static QCache<QString, DecodedFrame>& decoded();

    static QCoro::Task<> play(QPointer<FileCameraController> self, int session);
    static QCoro::Task<> showNextImage(QPointer<FileCameraController> self, int session);
    void show(qsizetype index, const QImage& grey);
    void showOnPreview();
    void streamShownImage();

    QStringList imagePaths_;
    std::chrono::milliseconds frameInterval_;
    qsizetype nextImage_ = 0;
    // The file of the image shown.
    qsizetype shownIndex_ = 0;
    QImage shownImage_;
    QPointer<QObject> previewSink_;
    CameraImageCallback onImage_;
    // The last frame streamed.
    std::shared_ptr<const GreyscaleCameraImage> streamed_;
    bool initialized_ = false;
    int session_ = 0;
};

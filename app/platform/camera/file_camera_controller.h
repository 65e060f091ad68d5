#pragma once

#include "platform/camera/camera_controller.h"
#include "platform/camera/resolution_preset.h"
#include "platform/files/file_stamp.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <chrono>

// A camera that plays image files in a loop, one frame per interval of the app's clock, as
// greyscale frames no larger than its preset's. Each file is decoded off the window's thread, as
// any picture from outside is, and once for each change of it, whichever camera shows it; only a
// regular file is opened. The frames are kept within a bound of memory: the files past those whose
// frames fill it are left out, which is logged once; they come back when a frame before them
// shrinks or its file turns unreadable. A file that cannot be read counts nothing, is logged and
// passed over until it changes (a file being replaced is read again on its next turn). While
// frames are streamed, a file stays in view until a frame of it has been analysed, as a code is
// held before a camera until it is read: the pause between analyses would otherwise skip files. It
// has no torch. The multimedia library is opened only to show the preview.
class GreyscaleCameraImage;

class FileCameraController : public QObject, public CameraController {
    Q_OBJECT
public:
    // The most memory the frames kept decoded take.
    static constexpr qsizetype keptFrameBytes = 64 * 1024 * 1024;

    // `playedFrameBytes`: the most the frames of the files played take together, at most
    // keptFrameBytes.
    FileCameraController(QStringList imagePaths, std::chrono::milliseconds frameInterval,
                         ResolutionPreset preset = ResolutionPreset::high, qsizetype playedFrameBytes = keptFrameBytes);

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
    // again shows them at once. Keyed by frameKey().
    static QCache<QString, DecodedFrame>& decoded();
    struct MeasuredFrame {
        FileStamp stamp;
        qsizetype bytes;
    };
    // The bytes of the frames of the files left out, as they were when decoded: a camera opened
    // again leaves them out without decoding them while they still do not fit. Keyed by frameKey().
    static QHash<QString, MeasuredFrame>& leftOut();
    QString frameKey(const QString& path) const;
    // The number of files, from the first, whose frames fit together in what is played; a file not
    // decoded yet counts nothing.
    qsizetype filesFitting() const;
    // Takes the bytes of a file's frame, and works out again which files are played when they
    // changed. A set made smaller by a frame just decoded is logged.
    void measure(qsizetype index, qsizetype bytes, bool decodedNow);

    static QCoro::Task<> play(QPointer<FileCameraController> self, int session);
    static QCoro::Task<> showNextImage(QPointer<FileCameraController> self, int session);
    void show(qsizetype index, const QImage& grey);
    void showOnPreview();
    void streamShownImage();

    QStringList imagePaths_;
    std::chrono::milliseconds frameInterval_;
    QSize frameSize_;
    qsizetype playedFrameBytes_;
    // The files played: those before the first left out.
    qsizetype played_;
    // The bytes of each file's frame, once decoded; nothing for a file that cannot be read.
    QList<qsizetype> frameBytes_;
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

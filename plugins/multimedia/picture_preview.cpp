// libTivoraMultimedia.so: pictures that stand in for camera frames (the image-file camera's),
// shown on a camera preview.
#include <QImage>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <cstring>

namespace {

QVideoFrame toVideoFrame(const QImage& greyscale) {
    QVideoFrame frame(QVideoFrameFormat(greyscale.size(), QVideoFrameFormat::Format_Y8));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int y = 0; y < greyscale.height(); ++y)
        std::memcpy(frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0), greyscale.constScanLine(y), greyscale.width());
    frame.unmap();
    return frame;
}

}  // namespace

// `previewSink` is a QML VideoOutput's video sink; `greyscale` is in QImage::Format_Grayscale8.
extern "C" Q_DECL_EXPORT void tivora_show_on_preview(QObject* previewSink, const QImage& greyscale) {
    if (auto* sink = qobject_cast<QVideoSink*>(previewSink))
        sink->setVideoFrame(toVideoFrame(greyscale));
}

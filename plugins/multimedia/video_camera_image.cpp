/*
 * Turns a held Qt video frame into a CameraFrame of byte planes. toCameraFrame maps the frame
 * read-only, and readMapped copies planar YUV formats plane by plane, splits semi-planar chroma
 * into separate U and V planes, keeps only the luminance of packed 4:2:2 frames and converts other
 * image formats to greyscale. Every plane is copied out before unmapping, so the result never
 * points into the frame's memory. When readMapped finds no usable format, Qt's own image
 * conversion is tried after unmapping.
 */
#include "video_camera_image.h"

#include <QImage>
#include <QVideoFrameFormat>

#include <optional>

namespace {

using Plane = CameraFrame::Plane;

Plane copyPlane(const QVideoFrame& frame, int plane, int rows) {
    // Copies rows times stride bytes but never more than was mapped, so a short last row cannot
    // read past the mapping; the stride travels with the bytes.
    const qsizetype size = std::min<qsizetype>(qsizetype(frame.bytesPerLine(plane)) * rows, frame.mappedBytes(plane));
    return {QByteArray(reinterpret_cast<const char*>(frame.bits(plane)), size), frame.bytesPerLine(plane)};
}

// Semi-planar chroma (U and V bytes alternating) split into two planes.
QList<Plane> splitChroma(const QVideoFrame& frame, bool uFirst) {
    // Chroma is subsampled by two each way, rounded up: a 641x481 frame has 321x241 chroma
    // samples.
    const int width = (frame.width() + 1) / 2;
    const int rows = (frame.height() + 1) / 2;
    const int bytesPerRow = frame.bytesPerLine(1);
    const qsizetype available = frame.mappedBytes(1);
    // The new planes are packed, so their stride equals their width; any bytes the source lacks
    // stay zero.
    Plane u{QByteArray(qsizetype(width) * rows, '\0'), width};
    Plane v{QByteArray(qsizetype(width) * rows, '\0'), width};
    const uchar* source = frame.bits(1);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; ++x) {
            const qsizetype at = qsizetype(y) * bytesPerRow + 2 * x;
            // Stops the row once the pair would run past the mapped bytes.
            if (at + 1 >= available)
                break;
            // uFirst selects NV12's U-then-V order; NV21 stores V first.
            u.bytes[qsizetype(y) * width + x] = char(source[at + (uFirst ? 0 : 1)]);
            v.bytes[qsizetype(y) * width + x] = char(source[at + (uFirst ? 1 : 0)]);
        }
    }
    return {u, v};
}

// Packed 4:2:2 frames carry luminance in every other byte.
Plane luminanceOfPacked(const QVideoFrame& frame, int offset) {
    const int width = frame.width();
    const int height = frame.height();
    const qsizetype available = frame.mappedBytes(0);
    Plane plane{QByteArray(qsizetype(width) * height, '\0'), width};
    for (int y = 0; y < height; ++y) {
        const uchar* row = frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0);
        // YUYV keeps luminance at even bytes (offset 0) and UYVY at odd bytes (offset 1): pixel 3
        // comes from byte 6 or byte 7 of its row.
        for (int x = 0; x < width && qsizetype(y) * frame.bytesPerLine(0) + 2 * x + offset < available; ++x)
            plane.bytes[qsizetype(y) * width + x] = char(row[2 * x + offset]);
    }
    return plane;
}

Plane luminanceOf(const QImage& image) {
    // The copy keeps the grey image's stride, which may be wider than its width.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    return {QByteArray(reinterpret_cast<const char*>(grey.constBits()), grey.sizeInBytes()), int(grey.bytesPerLine())};
}

QImage imageOf(const QVideoFrame& frame) {
    // A format that Qt maps to a QImage format is wrapped over the mapped bits without copying, so
    // the image is valid only while the frame stays mapped; luminanceOf copies it before the
    // unmap.
    const QImage::Format format = QVideoFrameFormat::imageFormatFromPixelFormat(frame.pixelFormat());
    if (format != QImage::Format_Invalid)
        return QImage(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), format);
    // JPEG frames hold compressed bytes in plane 0, which are decoded here.
    if (frame.pixelFormat() == QVideoFrameFormat::Format_Jpeg)
        return QImage::fromData(frame.bits(0), int(frame.mappedBytes(0)), "JPEG");
    return {};
}

// Nothing when the frame's format is not one read here.
std::optional<CameraFrame> readMapped(const QVideoFrame& frame) {
    const int width = frame.width();
    const int height = frame.height();
    const int chromaRows = (height + 1) / 2;
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUV420P:
        return CameraFrame(width, height,
                           {copyPlane(frame, 0, height), copyPlane(frame, 1, chromaRows), copyPlane(frame, 2, chromaRows)});
    case QVideoFrameFormat::Format_YV12:
        // YV12 stores V before U, so planes 2 and 1 are swapped to keep the Y, U, V order.
        return CameraFrame(width, height,
                           {copyPlane(frame, 0, height), copyPlane(frame, 2, chromaRows), copyPlane(frame, 1, chromaRows)});
    case QVideoFrameFormat::Format_NV12:
        return CameraFrame(width, height, QList<Plane>{copyPlane(frame, 0, height)} + splitChroma(frame, true));
    case QVideoFrameFormat::Format_NV21:
        return CameraFrame(width, height, QList<Plane>{copyPlane(frame, 0, height)} + splitChroma(frame, false));
    case QVideoFrameFormat::Format_Y8:
        return CameraFrame(width, height, {copyPlane(frame, 0, height)});
    case QVideoFrameFormat::Format_YUYV:
        // Packed frames yield luminance only; their chroma is dropped.
        return CameraFrame(width, height, {luminanceOfPacked(frame, 0)});
    case QVideoFrameFormat::Format_UYVY:
        return CameraFrame(width, height, {luminanceOfPacked(frame, 1)});
    default:
        break;
    }
    const QImage image = imageOf(frame);
    if (image.isNull())
        return std::nullopt;
    return CameraFrame(image.width(), image.height(), {luminanceOf(image)});
}

}  // namespace

CameraFrame VideoCameraImage::toCameraFrame() const {
    // map() is not const; the copy shares the frame.
    QVideoFrame frame = frame_;
    // An invalid frame, or one that cannot be mapped, gives an empty CameraFrame.
    if (!frame.isValid() || !frame.map(QVideoFrame::ReadOnly))
        return {};
    const std::optional<CameraFrame> mapped = readMapped(frame);
    // Unmapping comes after the planes have been copied and before the fallback, which works on
    // the unmapped frame.
    frame.unmap();
    if (mapped)
        return *mapped;
    // For formats readMapped does not read, Qt's own conversion to an image is tried, and only its
    // luminance is kept.
    const QImage image = frame.toImage();
    if (image.isNull())
        return {};
    return {image.width(), image.height(), {luminanceOf(image)}};
}

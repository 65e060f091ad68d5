/*
 * Checks that VideoCameraImage turns Qt video frames into CameraFrame planes. Planar YUV keeps
 * three planes with their padded row lengths. NV12's interleaved chroma is split into separate U
 * and V planes. A packed colour frame becomes a single luminance plane, and an invalid frame gives
 * no planes. Each test writes into mapped frame memory, unmaps, and then converts.
 */
#include "multimedia/video_camera_image.h"

#include <QVideoFrameFormat>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A video frame whose plane p holds the byte `p * 40 + 10` in every position, padding included.
QVideoFrame filledFrame(QSize size, QVideoFrameFormat::PixelFormat format) {
    QVideoFrame frame(QVideoFrameFormat(size, format));
    // bits() and mappedBytes() are only valid while the frame is mapped, which is why the fill
    // happens between map and unmap.
    frame.map(QVideoFrame::WriteOnly);
    for (int plane = 0; plane < frame.planeCount(); ++plane)
        std::memset(frame.bits(plane), plane * 40 + 10, frame.mappedBytes(plane));
    frame.unmap();
    return frame;
}

TEST(VideoCameraImageTest, KeepsPlanarFramesWithTheirRowLengths) {
    // 721 pixels: the video frame pads its rows.
    const QVideoFrame video = filledFrame(QSize(721, 361), QVideoFrameFormat::Format_YUV420P);
    const CameraFrame frame = VideoCameraImage(video).toCameraFrame();
    ASSERT_EQ(frame.planes().size(), 3);
    EXPECT_EQ(frame.width(), 721);
    EXPECT_EQ(frame.height(), 361);
    // A row length above the 721-pixel width shows that the frame's stride is carried over, not
    // recomputed from the width.
    EXPECT_GT(frame.planes()[0].bytesPerRow, 721);
    EXPECT_EQ(frame.planes()[0].bytes.front(), char(10));
    EXPECT_EQ(frame.planes()[1].bytes.front(), char(50));
    EXPECT_EQ(frame.planes()[2].bytes.front(), char(90));
}

TEST(VideoCameraImageTest, SplitsInterleavedChromaIntoTwoPlanes) {
    QVideoFrame video(QVideoFrameFormat(QSize(4, 2), QVideoFrameFormat::Format_NV12));
    video.map(QVideoFrame::WriteOnly);
    std::memset(video.bits(0), 100, video.mappedBytes(0));
    // In NV12 each chroma pair is U then V. The 4x2 frame has two pairs, so U bytes are 1 and 3
    // and V bytes are 2 and 4, as checked below.
    const uchar chroma[] = {1, 2, 3, 4};
    std::memcpy(video.bits(1), chroma, sizeof chroma);
    video.unmap();

    const CameraFrame frame = VideoCameraImage(video).toCameraFrame();
    ASSERT_EQ(frame.planes().size(), 3);
    EXPECT_EQ(frame.planes()[0].bytes.front(), char(100));
    EXPECT_EQ(frame.planes()[1].bytes.left(2), QByteArray("\x01\x03", 2));
    EXPECT_EQ(frame.planes()[2].bytes.left(2), QByteArray("\x02\x04", 2));
}

TEST(VideoCameraImageTest, TurnsColourFramesIntoLuminance) {
    QVideoFrame video(QVideoFrameFormat(QSize(8, 8), QVideoFrameFormat::Format_BGRA8888));
    video.map(QVideoFrame::WriteOnly);
    // Every byte is 0xFF, so the pixels are white with full alpha and the luminance must come out
    // as 255.
    std::memset(video.bits(0), 0xFF, video.mappedBytes(0));
    video.unmap();

    const CameraFrame frame = VideoCameraImage(video).toCameraFrame();
    ASSERT_EQ(frame.planes().size(), 1);
    EXPECT_EQ(uchar(frame.planes()[0].bytes.front()), 255);
    // A default-constructed QVideoFrame is invalid and yields an empty plane list rather than a
    // failure.
    EXPECT_TRUE(VideoCameraImage(QVideoFrame()).toCameraFrame().planes().isEmpty());
}

}  // namespace

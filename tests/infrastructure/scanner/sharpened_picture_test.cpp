/*
 * Checks that sharpenedPicture steepens a blurred step while leaving flat runs and the picture's
 * border columns as they were, that it clamps results to the byte range, and that an empty
 * luminance image gives a null picture.
 */
#include "infrastructure/scanner/sharpened_picture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every row the same, nine pixels wide so that rows are padded.
QImage picture(const std::vector<uchar>& row, int height) {
    QImage image(int(row.size()), height, QImage::Format_Grayscale8);
    image.fill(0);
    for (int y = 0; y < height; ++y)
        std::copy(row.begin(), row.end(), image.scanLine(y));
    return image;
}

std::vector<uchar> rowOf(const QImage& image, int y) {
    return {image.constScanLine(y), image.constScanLine(y) + image.width()};
}

TEST(SharpenedPictureTest, SteepensEdgesAndLeavesFlatAreasAndBordersAlone) {
    const QImage blurredEdge = picture({50, 50, 50, 50, 100, 150, 150, 150, 150}, 5);
    // Nine one-byte pixels make each line wider in bytes than the picture is in pixels, so the
    // test covers rows whose stride is not their width.
    ASSERT_GT(blurredEdge.bytesPerLine(), blurredEdge.width());
    const QImage sharpened = sharpenedPicture(LuminanceImage::of(blurredEdge), 1, 1.0);
    ASSERT_EQ(sharpened.size(), blurredEdge.size());
    // Only the three pixels on the slope change: the dark side dips from 50 to 33, the light side
    // rises from 150 to 167, and the middle stays at 100.
    const std::vector<uchar> expected = {50, 50, 50, 33, 100, 167, 150, 150, 150};
    for (int y = 0; y < sharpened.height(); ++y)
        EXPECT_EQ(rowOf(sharpened, y), expected) << "row " << y;
}

TEST(SharpenedPictureTest, ClampsToTheRangeOfAByte) {
    const QImage edge = picture({10, 10, 10, 245, 245, 245}, 3);
    const QImage sharpened = sharpenedPicture(LuminanceImage::of(edge), 2, 3.0);
    // At strength 3 the dip and rise pass the byte range and are held at 0 and 255, while the last
    // column keeps its 245.
    EXPECT_EQ(rowOf(sharpened, 1), (std::vector<uchar>{10, 0, 0, 255, 255, 245}));
    EXPECT_TRUE(sharpenedPicture(LuminanceImage(), 1, 1.0).isNull());
}

}  // namespace

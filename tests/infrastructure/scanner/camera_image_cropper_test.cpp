/*
 * Checks that CameraImageCropper cuts the middle band of rows out of a 4:2:0 camera frame into one
 * packed buffer. The buffer holds the luma band followed by two half-size chroma bands, and the
 * luma is also exposed as a LuminanceImage. frameOf fills every pixel with a value from pixel, so
 * each output byte can be traced to its plane, row and column. Row padding is 0xEE, so a copied
 * padding byte shows up as a mismatch. Parameterised cases fix the expected band for several
 * sizes, odd ones included; a separate test covers missing, truncated and empty planes.
 */
#include "infrastructure/scanner/camera_image_cropper.h"

#include <gtest/gtest.h>

namespace {

// A recognisable byte for each pixel of each plane.
uchar pixel(int plane, int row, int column) {
    // Wraps modulo 256; for example plane 1, row 2, column 3 gives 73.
    return uchar(plane * 50 + row * 7 + column * 3);
}

// A 4:2:0 frame whose rows are `padding` bytes longer than their pixels; padding bytes are 0xEE.
CameraFrame frameOf(int width, int height, int padding, int planeCount = 3) {
    QList<CameraFrame::Plane> planes;
    for (int plane = 0; plane < planeCount; ++plane) {
        // Chroma planes are half size rounded up, so a width of 7 gives 4 chroma columns.
        const int columns = plane == 0 ? width : (width + 1) / 2;
        const int rows = plane == 0 ? height : (height + 1) / 2;
        const int bytesPerRow = columns + padding;
        QByteArray bytes(qsizetype(bytesPerRow) * rows, char(0xEE));
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                bytes[qsizetype(row) * bytesPerRow + column] = char(pixel(plane, row, column));
        planes.append({bytes, bytesPerRow});
    }
    return CameraFrame(width, height, planes);
}

struct BandCase {
    int width;
    int height;
    int top;
    int bandWidth;
    int bandHeight;
    qsizetype bufferSize;
};

// Names each parameter in test output by frame size alone.
void PrintTo(const BandCase& band, std::ostream* out) {
    *out << band.width << " x " << band.height;
}

class CameraImageCropperTest : public testing::TestWithParam<BandCase> {};

TEST_P(CameraImageCropperTest, CropsTheMiddleHalfOfTheRowsWhateverTheRowPadding) {
    const BandCase band = GetParam();
    // No padding, a large one and an odd one show that the cropper steps by each plane's
    // bytesPerRow rather than assuming packed rows.
    for (const int padding : {0, 64, 3}) {
        SCOPED_TRACE(padding);
        const CameraImageCropper cropper(frameOf(band.width, band.height, padding));
        EXPECT_EQ(cropper.left(), 0);
        EXPECT_EQ(cropper.top(), band.top);
        EXPECT_EQ(cropper.width(), band.bandWidth);
        EXPECT_EQ(cropper.height(), band.bandHeight);
        ASSERT_EQ(cropper.bytes().size(), band.bufferSize);

        const auto* out = reinterpret_cast<const uchar*>(cropper.bytes().constData());
        qsizetype at = 0;
        // Walks the packed output plane by plane: luma is bandWidth × bandHeight, and each chroma
        // plane is half that in both directions.
        for (int plane = 0; plane < 3; ++plane) {
            const int divisor = plane == 0 ? 1 : 2;
            // Chroma rows start at top / 2, so a top of 90 reads chroma from row 45.
            for (int row = 0; row < band.bandHeight / divisor; ++row)
                for (int column = 0; column < band.bandWidth / divisor; ++column, ++at)
                    ASSERT_EQ(out[at], pixel(plane, band.top / divisor + row, column))
                        << "plane " << plane << " row " << row << " column " << column;
        }
        const LuminanceImage luminance = cropper.luminance();
        EXPECT_EQ(luminance.width, band.bandWidth);
        EXPECT_EQ(luminance.height, band.bandHeight);
        // The luminance view is packed, its rows exactly bandWidth bytes long.
        EXPECT_EQ(luminance.bytesPerRow, band.bandWidth);
    }
}

// Odd sizes come out even. 721 × 361 gives a width of 720, a top of 90 and a height of 180. 7 × 5
// gives a top of 0, a height of 2 and 6 × 2 + 2 × 3 × 1 = 18 bytes.
INSTANTIATE_TEST_SUITE_P(
    FrameSizes, CameraImageCropperTest,
    testing::Values(
        // 1280 × 360 + 2 × 640 × 180; chroma rows are read from row 90 of 640 pixels.
        BandCase{1280, 720, 180, 1280, 360, 691200},
        // A quarter of 722 is 180.5: the top is rounded down to an even row.
        BandCase{1280, 722, 180, 1280, 360, 691200},
        BandCase{721, 361, 90, 720, 180, 720 * 180 + 2 * 360 * 90},
        BandCase{7, 5, 0, 6, 2, 6 * 2 + 2 * 3 * 1}));

TEST(CameraImageCropperOneOffTest, LeavesZerosForMissingOrShortPlanes) {
    const CameraImageCropper lumaOnly(frameOf(64, 48, 0, 1));
    const QByteArray& bytes = lumaOnly.bytes();
    // 1536 luma bytes for 24 rows of 64, plus two chroma planes of 32 × 12 = 384 bytes each.
    ASSERT_EQ(bytes.size(), 64 * 24 + 2 * 32 * 12);
    // The band starts at row 12, a quarter of 48.
    EXPECT_EQ(uchar(bytes[0]), pixel(0, 12, 0));
    EXPECT_EQ(bytes.mid(64 * 24), QByteArray(2 * 32 * 12, '\0'));

    // One plane of 100 bytes cannot hold 48 rows of 64, so the whole output stays zero, luma
    // included.
    const CameraFrame truncated(64, 48, {{QByteArray(100, 'x'), 64}});
    EXPECT_EQ(CameraImageCropper(truncated).bytes(), QByteArray(64 * 24 + 2 * 32 * 12, '\0'));
    // A default frame has no pixels, so its luminance view is empty.
    EXPECT_TRUE(CameraImageCropper(CameraFrame()).luminance().isEmpty());
}

}  // namespace

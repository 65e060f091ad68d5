#include "infrastructure/scanner/mlkit_read_barcode_from_camera.h"

#include "platform/camera/greyscale_camera_image.h"
#include "support/code_pictures.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

const QSize frameSize(640, 480);

TEST(MLKitReadBarcodeFromCameraTest, ReadsCodesInsideTheScanBandOnly) {
    MLKitReadBarcodeFromCamera reader;
    const auto inBand = test::cameraImageOf(test::pictureWithQrCode(QStringLiteral("in the band"), frameSize, {320, 240}));
    const auto above = test::cameraImageOf(test::pictureWithQrCode(QStringLiteral("above"), frameSize, {320, 60}));

    EXPECT_EQ(test::waitFor(reader.processCameraImage(inBand)), std::nullopt) << "read before it was started";
    reader.startProcessing();
    EXPECT_EQ(test::waitFor(reader.processCameraImage(inBand)),
              ReadCodeResponse(QStringLiteral("in the band"), CodeSymbologies::QR_CODE));
    EXPECT_EQ(test::waitFor(reader.processCameraImage(above)), std::nullopt);
    test::waitFor(reader.stopProcessing());
    EXPECT_EQ(test::waitFor(reader.processCameraImage(inBand)), std::nullopt);
}

TEST(MLKitReadBarcodeFromCameraTest, AnUnreadableFrameGivesNoHit) {
    MLKitReadBarcodeFromCamera reader;
    reader.startProcessing();
    EXPECT_EQ(test::waitFor(reader.processCameraImage(std::make_shared<GreyscaleCameraImage>(QImage()))), std::nullopt);
}

}  // namespace

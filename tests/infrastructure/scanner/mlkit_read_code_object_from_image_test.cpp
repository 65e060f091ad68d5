#include "infrastructure/scanner/mlkit_read_code_object_from_image.h"
#include "support/test_paths.h"

#include "domain/codes/barcode.h"
#include "domain/scanner/malformed_image_picker_exception.h"
#include "infrastructure/parsing/scanning_container.h"
#include "support/code_pictures.h"
#include "support/encoded_picture.h"
#include "support/large_picture.h"
#include "support/named_files.h"
#include "support/named_pipe.h"
#include "support/scripted_jpeg.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QFile>
#include <QPainter>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <gtest/gtest.h>

namespace {

// A phone's 48 MP photo (8000 × 6000, in colour) of a QR code a sixth of its width across.
QByteArray photoOfQrCode(const QString& text) {
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    const ZXing::BitMatrix matrix = writer.encode(text.toStdString(), 0, 0);
    QImage photo(8000, 6000, QImage::Format_RGB888);
    photo.fill(QColor(236, 230, 218));
    const int module = 1333 / matrix.width();
    const QPoint corner(3000, 2500);
    for (int y = 0; y < matrix.height() * module; ++y) {
        uchar* line = photo.scanLine(corner.y() + y);
        for (int x = 0; x < matrix.width() * module; ++x)
            if (matrix.get(x / module, y / module))
                std::fill_n(line + (corner.x() + x) * 3, 3, uchar(30));
    }
    return test::encoded(photo, "JPEG");
}

TEST(MLKitReadCodeObjectFromImageTest, MakesTheRecordOfTheCodeInAPhotoFile) {
    const test::ScanningContainer container;
    QFile photo(test::testdataDir() + QStringLiteral("/codes/ean13-3/02.png"));
    ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
    MLKitReadCodeObjectFromImage reader;
    const auto barcode = std::dynamic_pointer_cast<const Barcode>(test::waitFor(reader.execute(photo.readAll())));
    ASSERT_NE(barcode, nullptr);
    EXPECT_EQ(barcode->message(), QStringLiteral("9780764544200"));
    EXPECT_EQ(barcode->barcodeType(), BarcodeType::ean13);

    // Anywhere in the picture, not only in the camera's band; JPEG as well as PNG.
    const QImage corner = test::pictureWithQrCode(QStringLiteral("corner"), {800, 600}, {100, 80});
    const auto text = test::waitFor(reader.execute(test::encoded(corner, "JPEG")));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->message(), QStringLiteral("corner"));
    EXPECT_EQ(text->encodingType(), EncodingType::qr);
}

// A phone's 48 MP photo of the repository's photo of a QR code, made by libjpeg's own compressor as
// cameras and cjpeg write one.
QByteArray photoOfRepositorysQrCode(test::JpegLayout layout) {
    QImage code(test::testdataDir() + QStringLiteral("/codes/qrcode-6/1.png"));
    QImage photo(800, 600, QImage::Format_RGB888);
    photo.fill(code.pixelColor(0, 0));
    QPainter(&photo).drawImage(150, 50, code);
    layout.picture = photo;
    return test::scriptedJpeg({8000, 6000}, layout);
}

// Too large to be decoded whole within the memory a picture may take, it is read reduced; a
// progressive one, which keeps every coefficient whatever the size read, within what a picked
// photo may take.
TEST(MLKitReadCodeObjectFromImageTest, TheCodeInAFortyEightMegapixelPhotoIsRead) {
    const test::ScanningContainer container;
    const QByteArray photo = photoOfQrCode(QStringLiteral("forty-eight megapixels"));
    const auto record = test::waitFor(MLKitReadCodeObjectFromImage().execute(photo), std::chrono::seconds(60));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->message(), QStringLiteral("forty-eight megapixels"));

    const struct {
        const char* name;
        test::JpegLayout layout;
    } progressive[] = {
        {"progressive, colour at half resolution", {.progressive = true}},
        {"progressive, colour at full resolution", {.fullColour = true, .progressive = true}},
    };
    for (const auto& each : progressive) {
        SCOPED_TRACE(each.name);
        const QByteArray bytes = photoOfRepositorysQrCode(each.layout);
        ASSERT_FALSE(bytes.isEmpty());
        const auto code = test::waitFor(MLKitReadCodeObjectFromImage().execute(bytes), std::chrono::seconds(60));
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->message(), QStringLiteral("1234567890"));
    }
}

TEST(MLKitReadCodeObjectFromImageTest, APictureWithoutCodeGivesNothingAndBytesThatCannotBeDecodedAreMalformed) {
    const test::ScanningContainer container;
    MLKitReadCodeObjectFromImage reader;
    QImage blank(200, 200, QImage::Format_Grayscale8);
    blank.fill(255);
    EXPECT_EQ(test::waitFor(reader.execute(test::encoded(blank, "PNG"))), nullptr);

    // A photo is read only as the raster kind it begins as: nothing a drawing names is opened.
    const test::TempFolder folder;
    const test::NamedPipe pipe(folder.filePath(QStringLiteral("pipe")));
    ASSERT_TRUE(pipe.isCreated());
    const struct {
        const char* name;
        QByteArray bytes;
    } undecodable[] = {
        {"no bytes", QByteArray()},
        {"no picture", QByteArray("not a picture")},
        {"cut short", test::encoded(blank, "PNG").left(40)},
        {"beyond the decoder's limit", test::largePng({20000, 20000}, Qt::white)},
        {"an SVG naming a pipe", test::svgNaming(folder.filePath(QStringLiteral("pipe")))},
        {"an icon", test::encoded(blank, "ICO")},
    };
    for (const auto& each : undecodable)
        EXPECT_THROW(test::waitFor(reader.execute(each.bytes)), MalformedImagePickerException) << each.name;
    EXPECT_FALSE(pipe.wasOpened());
}

// A large photo is decoded and searched while the window goes on: the reader has not finished
// when it hands its task back.
TEST(MLKitReadCodeObjectFromImageTest, APictureIsDecodedAndSearchedOffTheCallersThread) {
    const test::ScanningContainer container;
    MLKitReadCodeObjectFromImage reader;
    auto reading = reader.execute(test::largePng({6000, 4000}, Qt::white));
    EXPECT_FALSE(reading.isReady());
    EXPECT_EQ(test::waitFor(std::move(reading)), nullptr);
}

}  // namespace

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
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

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

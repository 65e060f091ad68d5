#include "infrastructure/scanner/code_detector.h"
#include "test_paths.h"

#include "support/code_pictures.h"
#include "support/code_samples.h"

#include <QImage>
#include <QMap>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(CodeDetectorTest, ReadsTheSampleImagesWithTheirTextAndSymbologyAndNoMisread) {
    const QList<test::CodeSample> samples = test::codeSamples();
    ASSERT_FALSE(samples.isEmpty()) << "no samples in " TIVORA_TESTDATA_DIR;
    CodeDetector detector;
    ZxingCodeReader zxingAlone;
    ZbarCodeReader zbarAlone;
    QMap<QString, QPair<int, int>> readPerFolder;
    int read = 0, readByZxing = 0, readByZbar = 0;
    for (const test::CodeSample& sample : samples) {
        SCOPED_TRACE(sample.imagePath.toStdString());
        const QImage greyscale = QImage(sample.imagePath).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(greyscale.isNull());
        const LuminanceImage image = LuminanceImage::of(greyscale);
        readByZxing += zxingAlone.read(image).has_value();
        readByZbar += zbarAlone.read(image).has_value();
        ++readPerFolder[sample.folder].second;
        const auto hit = detector.detect(image);
        if (!hit)
            continue;
        EXPECT_EQ(hit->text(), sample.expectedText);
        EXPECT_EQ(hit->symbology(), sample.symbology);
        ++readPerFolder[sample.folder].first;
        ++read;
    }
    for (auto it = readPerFolder.cbegin(); it != readPerFolder.cend(); ++it)
        std::printf("%-14s read %2d of %2d\n", qPrintable(it.key()), it.value().first, it.value().second);
    std::printf("all            read %d of %d (zxing-cpp alone %d, ZBar alone %d)\n", read, int(samples.size()),
                readByZxing, readByZbar);
    EXPECT_GE(read * 10, samples.size() * 9);
    EXPECT_GT(read, std::max(readByZxing, readByZbar));
}

TEST(CodeDetectorTest, PicturesWithoutACodeGiveNoHit) {
    QImage white(640, 480, QImage::Format_Grayscale8);
    white.fill(255);
    QImage black(640, 480, QImage::Format_Grayscale8);
    black.fill(0);
    QImage noise(640, 480, QImage::Format_Grayscale8);
    QRandomGenerator random(12);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.scanLine(y)[x] = uchar(random.bounded(256));
    QImage stripes(640, 480, QImage::Format_Grayscale8);
    for (int y = 0; y < stripes.height(); ++y)
        for (int x = 0; x < stripes.width(); ++x)
            stripes.scanLine(y)[x] = (x / 6) % 2 ? 0 : 255;
    CodeDetector detector;
    for (const QImage& picture : {white, black, noise, stripes, QImage(), QImage(1, 1, QImage::Format_Grayscale8)})
        EXPECT_FALSE(detector.detect(picture).has_value());
}

TEST(CodeDetectorTest, KeepsTextBeyondLatinInUtf16) {
    const QString text = QStringLiteral("Grüße, 東京 🚀");
    CodeDetector detector;
    EXPECT_EQ(detector.detect(test::pictureWithQrCode(text, {300, 300}, {150, 150})),
              ReadCodeResponse(text, CodeSymbologies::QR_CODE));
}

TEST(ZbarCodeReaderTest, TakesNoLinearCodeSeenFromOneEndOnly) {
    const auto read = [](const char* sample) {
        const QImage greyscale =
            QImage(QStringLiteral(TIVORA_TESTDATA_DIR "/codes/") + QLatin1String(sample)).convertToFormat(QImage::Format_Grayscale8);
        return ZbarCodeReader().read(LuminanceImage::of(greyscale));
    };
    // The left half of this cut-off UPC-A decodes as a UPC-E from one side.
    EXPECT_EQ(read("upca-2/38.png"), std::nullopt);
    EXPECT_EQ(read("upce-3/08.png"), ReadCodeResponse(QStringLiteral("04965802"), CodeSymbologies::UPCE));
}

}  // namespace

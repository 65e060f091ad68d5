#include "infrastructure/scanner/code_detector.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const QString samplesFolder = QStringLiteral(TIVORA_TESTDATA_DIR "/codes");

// The sample folders are named after their symbology: "qrcode-5", "upce-3", ...
CodeSymbologies symbologyOfFolder(const QString& folder) {
    const QString kind = folder.section(QLatin1Char('-'), 0, 0);
    if (kind == QLatin1String("qrcode"))
        return CodeSymbologies::QR_CODE;
    if (kind == QLatin1String("datamatrix"))
        return CodeSymbologies::DATA_MATRIX;
    if (kind == QLatin1String("aztec"))
        return CodeSymbologies::AZTEC;
    if (kind == QLatin1String("ean8"))
        return CodeSymbologies::EAN_8;
    if (kind == QLatin1String("ean13"))
        return CodeSymbologies::EAN_13;
    if (kind == QLatin1String("upca"))
        return CodeSymbologies::UPCA;
    if (kind == QLatin1String("upce"))
        return CodeSymbologies::UPCE;
    return CodeSymbologies::UNKNOWN;
}

QString expectedText(const QString& imagePath) {
    QFile file(imagePath.left(imagePath.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QImage render(const ZXing::BitMatrix& matrix, int scale = 4, int quietZone = 4) {
    QImage image((matrix.width() + 2 * quietZone) * scale, (matrix.height() + 2 * quietZone) * scale,
                 QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x)
            if (matrix.get(x, y))
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        image.setPixel((x + quietZone) * scale + dx, (y + quietZone) * scale + dy, 0);
    return image;
}

TEST(CodeDetectorTest, ReadsTheSampleImagesWithTheirTextAndSymbologyAndNoMisread) {
    const QStringList folders = QDir(samplesFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_FALSE(folders.isEmpty()) << "no samples in " << samplesFolder.toStdString();
    CodeDetector detector;
    ZxingCodeReader zxingAlone;
    ZbarCodeReader zbarAlone;
    int total = 0, read = 0, readByZxing = 0, readByZbar = 0;
    for (const QString& folder : folders) {
        const QDir dir(samplesFolder + QLatin1Char('/') + folder);
        const QStringList images = dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
        int readInFolder = 0;
        for (const QString& name : images) {
            const QString path = dir.filePath(name);
            SCOPED_TRACE(path.toStdString());
            const QImage greyscale = QImage(path).convertToFormat(QImage::Format_Grayscale8);
            ASSERT_FALSE(greyscale.isNull());
            const auto hit = detector.detect(LuminanceImage::of(greyscale));
            ++total;
            readByZxing += zxingAlone.read(LuminanceImage::of(greyscale)).has_value();
            readByZbar += zbarAlone.read(LuminanceImage::of(greyscale)).has_value();
            if (!hit)
                continue;
            EXPECT_EQ(hit->text(), expectedText(path));
            EXPECT_EQ(hit->symbology(), symbologyOfFolder(folder));
            ++readInFolder;
        }
        read += readInFolder;
        std::printf("%-14s read %2d of %2d\n", qPrintable(folder), readInFolder, int(images.size()));
    }
    std::printf("all            read %d of %d (zxing-cpp alone %d, ZBar alone %d)\n", read, total, readByZxing,
                readByZbar);
    EXPECT_GE(read * 10, total * 9);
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
    const std::string text = "Grüße, 東京 🚀";
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    writer.setEncoding(ZXing::CharacterSet::UTF8);
    CodeDetector detector;
    const auto hit = detector.detect(render(writer.encode(text, 0, 0)));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->text(), QString::fromUtf8(text));
    EXPECT_EQ(hit->symbology(), CodeSymbologies::QR_CODE);
}

}  // namespace

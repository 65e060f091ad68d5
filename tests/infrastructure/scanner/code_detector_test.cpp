#include "infrastructure/scanner/code_detector.h"
#include "infrastructure/scanner/retail_bars_check.h"
#include "infrastructure/scanner/sharpened_picture.h"
#include "support/test_paths.h"

#include "support/code_pictures.h"
#include "support/code_samples.h"
#include "support/printed_retail_code.h"
#include "support/warped_picture.h"

#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPolygonF>
#include <QRandomGenerator>
#include <QTransform>

#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>

namespace {

QImage sampleImage(const char* sample) {
    return QImage(test::testdataDir() + QStringLiteral("/codes/") + QLatin1String(sample))
        .convertToFormat(QImage::Format_Grayscale8);
}

// Pictures read right per sample folder, by a camera frame's detector and by a photo's.
struct FolderCounts {
    int cameraFrame = 0;
    int photo = 0;
};

TEST(CodeDetectorTest, ReadsTheSampleImagesWithTheirTextAndSymbologyAndNoMisread) {
    const QList<test::CodeSample> samples = test::codeSamples();
    ASSERT_FALSE(samples.isEmpty()) << "no samples in " << test::testdataDir().toStdString();
    const QMap<QString, FolderCounts> expected = {
        {QStringLiteral("aztec-1"), {21, 21}},      {QStringLiteral("datamatrix-1"), {25, 25}},
        {QStringLiteral("datamatrix-4"), {21, 21}}, {QStringLiteral("ean13-3"), {21, 21}},
        {QStringLiteral("ean8-1"), {8, 8}},         {QStringLiteral("qrcode-5"), {16, 16}},
        {QStringLiteral("qrcode-6"), {15, 15}},     {QStringLiteral("upca-2"), {35, 35}},
        {QStringLiteral("upce-1"), {3, 3}},         {QStringLiteral("upce-3"), {10, 11}},
    };
    const CodeDetector cameraFrame(DetectionEffort::CameraFrame);
    const CodeDetector photo(DetectionEffort::Photo);
    QMap<QString, FolderCounts> read;
    QMap<QString, int> pictures;
    QStringList missedByPhoto;
    for (const test::CodeSample& sample : samples) {
        SCOPED_TRACE(sample.imagePath.toStdString());
        const QImage greyscale = QImage(sample.imagePath).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(greyscale.isNull());
        const LuminanceImage image = LuminanceImage::of(greyscale);
        const ReadCodeResponse right(sample.expectedText, sample.symbology);
        ++pictures[sample.folder];
        if (const auto hit = cameraFrame.detect(image)) {
            EXPECT_EQ(*hit, right);
            ++read[sample.folder].cameraFrame;
        }
        if (const auto hit = photo.detect(image)) {
            EXPECT_EQ(*hit, right);
            ++read[sample.folder].photo;
        } else {
            missedByPhoto.append(sample.folder + QLatin1Char('/') + QFileInfo(sample.imagePath).fileName());
        }
    }
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        const FolderCounts counts = read.value(it.key());
        std::printf("%-14s of %2d: camera frame %2d, photo %2d\n", qPrintable(it.key()), it.value(), counts.cameraFrame,
                    counts.photo);
        EXPECT_EQ(counts.cameraFrame, expected.value(it.key()).cameraFrame) << qPrintable(it.key());
        EXPECT_EQ(counts.photo, expected.value(it.key()).photo) << qPrintable(it.key());
    }
    std::printf("missed by the photo's detector: %s\n", qPrintable(missedByPhoto.join(QLatin1Char(' '))));
    EXPECT_EQ(pictures.keys(), expected.keys());
}

// Each retry reads a picture that the reads before it miss; the photo's retries go further.
TEST(CodeDetectorTest, RetriesReadWhatTheUsualReadsMiss) {
    struct Case {
        const char* sample;
        ReadCodeResponse right;
        bool readInCameraFrame;
    };
    const Case cases[] = {
        // too few pixels for the finder patterns: read on a copy twice the size
        {"aztec-1/partial-quiet-zone.png",
         {QStringLiteral("KF5::Prison - The KDE barcode generation framework."), CodeSymbologies::AZTEC},
         true},
        // light bars on a dark ground: read on an inverted copy, by zxing-cpp or only by ZBar
        {"upce-3/04.png", {QStringLiteral("04965802"), CodeSymbologies::UPCE}, true},
        {"upce-3/06.png", {QStringLiteral("04965802"), CodeSymbologies::UPCE}, false},
        // blurred bars under about a pixel each: read on a sharpened copy twice the size, or where
        // single scan lines cross them, on two copies, sharpened or enlarged, that give one read
        {"upca-2/06.png", {QStringLiteral("890444000335"), CodeSymbologies::UPCA}, true},
        {"upca-2/04.png", {QStringLiteral("890444000335"), CodeSymbologies::UPCA}, true},
        {"upca-2/34.png", {QStringLiteral("899684001003"), CodeSymbologies::UPCA}, true},
        {"upca-2/38.png", {QStringLiteral("012546619592"), CodeSymbologies::UPCA}, true},
    };
    const CodeDetector cameraFrame(DetectionEffort::CameraFrame);
    const CodeDetector photo(DetectionEffort::Photo);
    const ZxingCodeReader zxing;
    const ZbarCodeReader zbar;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const QImage greyscale = sampleImage(c.sample);
        const LuminanceImage image = LuminanceImage::of(greyscale);
        EXPECT_EQ(zxing.read(image), std::nullopt);
        EXPECT_EQ(zbar.read(image), std::nullopt);
        EXPECT_EQ(photo.detect(image), c.right);
        EXPECT_EQ(cameraFrame.detect(image), c.readInCameraFrame ? std::optional(c.right) : std::nullopt);
    }
}

QImage warpedSample(const char* sample, const QTransform& transform) {
    return test::warpedPicture(sampleImage(sample), transform);
}

QTransform turnedAboutTheMiddle(double degrees, double side) {
    return QTransform().translate(side / 2, side / 2).rotate(degrees).translate(-side / 2, -side / 2);
}

// The square picture's corners moved inwards, each by its fractions of the side.
QTransform slanted(double side, const std::array<QPointF, 4>& inwards) {
    const QPolygonF from({{0, 0}, {side, 0}, {side, side}, {0, side}});
    const QPolygonF to({QPointF(inwards[0].x(), inwards[0].y()) * side,
                        QPointF(1 - inwards[1].x(), inwards[1].y()) * side,
                        QPointF(1 - inwards[2].x(), 1 - inwards[2].y()) * side,
                        QPointF(inwards[3].x(), 1 - inwards[3].y()) * side});
    QTransform transform;
    QTransform::quadToQuad(from, to, transform);
    return transform;
}

// What zxing-cpp alone reads when two scan lines that agree are enough.
std::optional<ReadCodeResponse> readRetailOnTwoLines(const QImage& greyscale) {
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::EAN13 | ZXing::BarcodeFormat::UPCA);
    hints.setMinLineCount(2);
    const ZXing::Result result = ZXing::ReadBarcode({greyscale.constBits(), greyscale.width(), greyscale.height(),
                                                     ZXing::ImageFormat::Lum, int(greyscale.bytesPerLine())},
                                                    hints);
    if (!result.isValid())
        return std::nullopt;
    return ReadCodeResponse(QString::fromStdString(result.text()), result.format() == ZXing::BarcodeFormat::UPCA
                                                                       ? CodeSymbologies::UPCA
                                                                       : CodeSymbologies::EAN_13);
}

std::optional<ReadCodeResponse> codeOf(const std::optional<ZxingRead>& read) {
    return read ? std::optional(read->code) : std::nullopt;
}

// A retail code printed level on a box in a frame of 480 × 320, as a sharp photo shows it, its bars
// 0.6 times as high as the code is wide.
QImage printedOnABox(const ReadCodeResponse& code, double pixelsPerModule, double left, double blur) {
    const Bars modules = *retailBars(code);
    const double width = double(modules.size()) * pixelsPerModule;
    const double top = 160 - width * 0.3;
    return test::printedRetailCode(
        {480, 320}, modules, 170,
        [&](QPointF point) {
            return std::optional(QPointF((point.x() - left) / pixelsPerModule, (point.y() - top) / (width * 0.6)));
        },
        blur);
}

// A retail code on a label around a can seen from the front, in a frame of 240 × 240: the code
// reaches `halfAngle` radians either side of the can's middle at x = `middle`, its modules squeezed
// towards the sides.
QImage labelOnACan(const ReadCodeResponse& code, double pixelsPerModule, double middle, double halfAngle,
                   double blur) {
    const Bars modules = *retailBars(code);
    const double width = double(modules.size()) * pixelsPerModule;
    const double radius = width / 2 / halfAngle;
    const double top = 120 - width * 0.3;
    return test::printedRetailCode(
        {240, 240}, modules, 110,
        [&](QPointF point) -> std::optional<QPointF> {
            const double offset = (point.x() - middle) / radius;
            if (std::abs(offset) >= 1)
                return std::nullopt;
            return QPointF(radius * std::asin(offset) / pixelsPerModule + double(modules.size()) / 2,
                           (point.y() - top) / (width * 0.6));
        },
        blur);
}

// Damaged retail codes that read as another valid number, another product: two neighbouring scan
// lines across a turned or slanted code agree on wrong bars, three do across a steeply slanted one,
// one scan line across a code scaled down finds another UPC-E, and both readers find other numbers
// across sharp codes of under 2 pixels per module, printed level on a box or curved around a can.
// The detector gives the right number or none.
TEST(CodeDetectorTest, ReadsNoOtherNumberFromADamagedRetailCode) {
    const QImage turnedUpca = warpedSample("upca-2/14.png", turnedAboutTheMiddle(-6, 240));
    const QImage slantedEan = warpedSample("ean13-3/22.png", slanted(240, {QPointF(0.046159, 0.060335),
                                                                           QPointF(0.086821, 0.090571),
                                                                           QPointF(0.075774, 0.072493),
                                                                           QPointF(0.027284, 0.098341)}));
    const QImage slantedUpca = warpedSample("upca-2/29.png", slanted(240, {QPointF(0.0627, 0.0289),
                                                                            QPointF(0.0209, 0.0294),
                                                                            QPointF(0.0400, 0.0156),
                                                                            QPointF(0.0433, 0.0015)}));
    const QImage steeplySlantedEan = warpedSample("ean13-3/22.png", slanted(240, {QPointF(0.0742362, 0.173557),
                                                                                  QPointF(0, 0), QPointF(0, 0),
                                                                                  QPointF(0.0684189, 0.222550)}));
    const QImage upce = sampleImage("upce-3/07.png");
    const QImage halvedUpce =
        upce.scaled(upce.width() / 2, upce.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage smallUpca =
        printedOnABox({QStringLiteral("410295769467"), CodeSymbologies::UPCA}, 1.7535, 158.5706, 0.65);
    const QImage otherSmallUpca =
        printedOnABox({QStringLiteral("478843989651"), CodeSymbologies::UPCA}, 1.6061, 165.5959, 0.7719);
    const QImage sharpenedSmallUpca = sharpenedPicture(LuminanceImage::of(otherSmallUpca), 2, 1.0);
    const QImage upceOnACan =
        labelOnACan({QStringLiteral("06009953"), CodeSymbologies::UPCE}, 1.8025, 121.0043, 0.5889, 0.4552);
    struct Case {
        const char* damage;
        const QImage& picture;
        // The read of zxing-cpp on fewer scan lines or alone, or of ZBar, which the detector once
        // took.
        std::optional<ReadCodeResponse> weakRead;
        ReadCodeResponse misread;
        ReadCodeResponse right;
    };
    const Case cases[] = {
        {"UPC-A turned by 6 degrees", turnedUpca, readRetailOnTwoLines(turnedUpca),
         {QStringLiteral("6037800000675"), CodeSymbologies::EAN_13},
         {QStringLiteral("051000000675"), CodeSymbologies::UPCA}},
        {"EAN-13 slanted", slantedEan, readRetailOnTwoLines(slantedEan),
         {QStringLiteral("716261310054"), CodeSymbologies::UPCA},
         {QStringLiteral("9780201310054"), CodeSymbologies::EAN_13}},
        {"UPC-A slanted", slantedUpca, readRetailOnTwoLines(slantedUpca),
         {QStringLiteral("752040201137"), CodeSymbologies::UPCA},
         {QStringLiteral("752050200137"), CodeSymbologies::UPCA}},
        {"EAN-13 steeply slanted", steeplySlantedEan, ZxingCodeReader().read(LuminanceImage::of(steeplySlantedEan)),
         {QStringLiteral("714281310054"), CodeSymbologies::UPCA},
         {QStringLiteral("9780201310054"), CodeSymbologies::EAN_13}},
        {"UPC-E halved", halvedUpce, codeOf(ZxingCodeReader().readRetailOnOneLine(LuminanceImage::of(halvedUpce))),
         {QStringLiteral("02991100"), CodeSymbologies::UPCE},
         {QStringLiteral("04965802"), CodeSymbologies::UPCE}},
        {"UPC-A printed small", smallUpca, ZbarCodeReader().read(LuminanceImage::of(smallUpca)),
         {QStringLiteral("1412281769467"), CodeSymbologies::EAN_13},
         {QStringLiteral("410295769467"), CodeSymbologies::UPCA}},
        {"UPC-A printed small, one scan line across a sharpened copy", otherSmallUpca,
         codeOf(ZxingCodeReader().readRetailOnOneLine(LuminanceImage::of(
             sharpenedSmallUpca.scaled(960, 640, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)))),
         {QStringLiteral("5420844980651"), CodeSymbologies::EAN_13},
         {QStringLiteral("478843989651"), CodeSymbologies::UPCA}},
        {"UPC-E on a can", upceOnACan, ZxingCodeReader().read(LuminanceImage::of(upceOnACan)),
         {QStringLiteral("10002957"), CodeSymbologies::UPCE},
         {QStringLiteral("06009953"), CodeSymbologies::UPCE}},
    };
    const CodeDetector cameraFrame(DetectionEffort::CameraFrame);
    const CodeDetector photo(DetectionEffort::Photo);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        EXPECT_EQ(c.weakRead, c.misread) << "the picture no longer misleads a weak read";
        const LuminanceImage image = LuminanceImage::of(c.picture);
        for (const CodeDetector* detector : {&cameraFrame, &photo}) {
            if (const auto hit = detector->detect(image)) {
                EXPECT_EQ(*hit, c.right);
            }
        }
    }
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
    const CodeDetector cameraFrame(DetectionEffort::CameraFrame);
    const CodeDetector photo(DetectionEffort::Photo);
    for (const QImage& picture : {white, black, noise, stripes, QImage(), QImage(1, 1, QImage::Format_Grayscale8)})
    {
        EXPECT_FALSE(cameraFrame.detect(picture).has_value());
        EXPECT_FALSE(photo.detect(picture).has_value());
    }
}

TEST(CodeDetectorTest, KeepsTextBeyondLatinInUtf16) {
    const QString text = QStringLiteral("Grüße, 東京 🚀");
    const CodeDetector detector(DetectionEffort::CameraFrame);
    EXPECT_EQ(detector.detect(test::pictureWithQrCode(text, {300, 300}, {150, 150})),
              ReadCodeResponse(text, CodeSymbologies::QR_CODE));
}

TEST(ZbarCodeReaderTest, TakesNoLinearCodeSeenFromOneEndOnly) {
    const auto read = [](const QImage& picture) { return ZbarCodeReader().read(LuminanceImage::of(picture)); };
    // The left half of this cut-off UPC-A decodes as a UPC-E from one side, on more lines the
    // taller its bars are.
    const QImage cutOff = sampleImage("upca-2/38.png");
    EXPECT_EQ(read(cutOff), std::nullopt);
    EXPECT_EQ(read(cutOff.scaled(cutOff.width(), cutOff.height() * 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
              std::nullopt);
    EXPECT_EQ(read(sampleImage("upce-3/08.png")), ReadCodeResponse(QStringLiteral("04965802"), CodeSymbologies::UPCE));
}

TEST(ZbarCodeReaderTest, ReadsAQrCodeOfAStructuredAppendSetAsAQrCode) {
    // The first of four symbols that share one text; ZBar gives the set without the other three
    // as a partial result of no symbology.
    const QImage part = QImage(test::testdataDir() + QStringLiteral("/structured-append/symbol-1-of-4.png"))
                            .convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(part.isNull());
    const auto read = ZbarCodeReader().read(LuminanceImage::of(part));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->symbology(), CodeSymbologies::QR_CODE);
    EXPECT_TRUE(read->text().startsWith(QStringLiteral("initrd vs initramfs"))) << qPrintable(read->text());
}

TEST(ZbarCodeReaderTest, ReadsAPictureAlikeWhateverWasReadBefore) {
    // Both show the same code; a scanner that kept what it saw in the first would read the
    // faint second one too.
    const QImage sharp = sampleImage("upca-2/48.png");
    const QImage faint = sampleImage("upca-2/49.png");
    const ZbarCodeReader reader;
    ASSERT_TRUE(reader.read(LuminanceImage::of(sharp)).has_value());
    EXPECT_EQ(reader.read(LuminanceImage::of(faint)), ZbarCodeReader().read(LuminanceImage::of(faint)));
}

}  // namespace

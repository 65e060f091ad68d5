/*
 * Tests DeviceCreateCodeObjectImageService, which turns a code record into a JPEG image.
 * Two-dimensional text codes come out 400 by 400. Retail barcodes come out at a size that depends
 * on their format, with their digits written under the bars. The style colours both the symbol and
 * the margin. Images are checked by decoding them back with ZXing or the app's CodeDetector, and
 * records that cannot be drawn make execute throw with a reason, which failureOf captures. One
 * test runs in a child process so that font registration can be watched from the first barcode
 * drawn.
 */
#include "infrastructure/creation/device_create_code_object_image_service.h"
#include "domain/codes/barcode.h"
#include "domain/codes/text_code.h"
#include "infrastructure/scanner/code_detector.h"
#include "support/wait_for.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <QGuiApplication>
#include <QImage>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// What decoding an image yields: its pixel size, its ZXing format and its text; format stays None
// when nothing is found.
struct Decoded {
    QSize size;
    ZXing::BarcodeFormat format = ZXing::BarcodeFormat::None;
    QString text;
};

Decoded decode(const QByteArray& jpeg) {
    // The JPEG is converted to 8-bit grey because the ZXing view is built as luminance, one byte
    // per pixel, and it takes Qt's row stride because rows may be padded.
    const QImage image = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_Grayscale8);
    const auto result = ZXing::ReadBarcode(ZXing::ImageView(image.constBits(), image.width(), image.height(),
                                                            ZXing::ImageFormat::Lum, int(image.bytesPerLine())));
    return {image.size(), result.format(), QString::fromStdString(result.text())};
}

CodeObjectCommon common(EncodingType encoding, CodeObjectStyle style = {}) {
    // Each record gets a fresh id, and the style is an empty one unless a style is given.
    return CodeObjectCommon{.id = Uuid::generate(), .encodingType = encoding, .codeObjectStyle = style};
}

// A record that is neither a two-dimensional code nor a retail barcode.
class PlainRecord : public CodeObjectType<PlainRecord, CodeObject> {
public:
    explicit PlainRecord(const CodeObjectCommon& common) : CodeObjectType(common, QStringLiteral("plain")) {}
    // The record has no fields or content; it only serves to reach the service's unsupported-type
    // branch.
    ValueMap serializeFields() const override { return {}; }
    QString serializeCodeObjectDataType() const override { return QStringLiteral("text"); }
    QString title() const override { return message(); }

protected:
    ValueList contentProps() const override { return {}; }
};

// Returns the text of the exception thrown while drawing the record, or an empty string when
// drawing succeeds.
QString failureOf(std::shared_ptr<const CodeObject> code) {
    try {
        test::waitFor(DeviceCreateCodeObjectImageService().execute(std::move(code)));
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

TEST(DeviceCreateCodeObjectImageServiceTest, TwoDimensionalCodesDecodeBackAsTheirTextAndSymbology) {
    struct Case {
        EncodingType encoding;
        QString text;
        ZXing::BarcodeFormat format;
    };
    // Cyrillic, Chinese, an emoji and an accented letter check that text outside Latin-1 survives
    // each symbology.
    const QString utf8 = QStringLiteral("Привет, 你好, 😀 and café");
    const Case cases[] = {
        {EncodingType::qr, QStringLiteral("https://example.com/path?q=1"), ZXing::BarcodeFormat::QRCode},
        {EncodingType::qr, utf8, ZXing::BarcodeFormat::QRCode},
        {EncodingType::dataMatrix, QStringLiteral("Data Matrix text"), ZXing::BarcodeFormat::DataMatrix},
        {EncodingType::dataMatrix, utf8, ZXing::BarcodeFormat::DataMatrix},
        {EncodingType::aztec, QStringLiteral("Aztec text"), ZXing::BarcodeFormat::Aztec},
        {EncodingType::aztec, utf8, ZXing::BarcodeFormat::Aztec}};
    DeviceCreateCodeObjectImageService service;
    for (const Case& c : cases) {
        const auto code = std::make_shared<TextCode>(common(c.encoding), c.text);
        const Decoded decoded = decode(test::waitFor(service.execute(code)));
        // Every two-dimensional code comes out 400 by 400, whatever the length of its text.
        EXPECT_EQ(decoded.size, QSize(400, 400));
        EXPECT_EQ(decoded.format, c.format) << c.text.toStdString();
        EXPECT_EQ(decoded.text, c.text);
    }
}

// Text of the Latin-1 range is read back by the app's own detector exactly as it was typed.
TEST(DeviceCreateCodeObjectImageServiceTest, NonAsciiTextIsReadBackExactlyByTheAppsDetector) {
    const std::pair<EncodingType, CodeSymbologies> formats[] = {{EncodingType::qr, CodeSymbologies::QR_CODE},
                                                               {EncodingType::dataMatrix, CodeSymbologies::DATA_MATRIX},
                                                               {EncodingType::aztec, CodeSymbologies::AZTEC}};
    const QString texts[] = {QStringLiteral("£ 10"), QStringLiteral("µ°±²³"),
                             QStringLiteral("Ærøskøbing: ½ ¿Qué?"), QStringLiteral("ÿ")};
    DeviceCreateCodeObjectImageService service;
    const CodeDetector detector(DetectionEffort::Photo);
    for (const auto& [encoding, symbology] : formats) {
        for (const QString& text : texts) {
            const QByteArray jpeg =
                test::waitFor(service.execute(std::make_shared<TextCode>(common(encoding), text)));
            // Reading goes through the app's own detector rather than ZXing directly, so its
            // handling of the character set is what is checked.
            const auto hit = detector.detect(QImage::fromData(jpeg, "JPEG"));
            ASSERT_TRUE(hit) << text.toStdString();
            EXPECT_EQ(hit->text(), text) << CodeSymbologiesNames::toString(symbology).toStdString();
            EXPECT_EQ(hit->symbology(), symbology) << text.toStdString();
        }
    }
    // A QR code says which character set its text is in.
    const QImage qr = QImage::fromData(test::waitFor(service.execute(std::make_shared<TextCode>(
                                           common(EncodingType::qr), QStringLiteral("£ 10")))),
                                       "JPEG")
                          .convertToFormat(QImage::Format_Grayscale8);
    // hasECI shows the QR code carries an ECI marker naming its character set, so a reader need
    // not guess between Latin-1 and UTF-8.
    EXPECT_TRUE(ZXing::ReadBarcode(ZXing::ImageView(qr.constBits(), qr.width(), qr.height(), ZXing::ImageFormat::Lum,
                                                    int(qr.bytesPerLine())))
                    .hasECI());
}

// A symbol filled with raw bytes, drawn 4 pixels a module.
QImage symbolOfBytes(ZXing::BarcodeFormat format, int count, int eccLevel) {
    // Seeding with count makes the bytes the same on every run for a given size.
    std::mt19937 random(count);
    std::wstring bytes;
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<wchar_t>(random() % 256));
    ZXing::MultiFormatWriter writer(format);
    writer.setEncoding(ZXing::CharacterSet::ISO8859_1);
    writer.setEccLevel(eccLevel);
    // A width and height of 0 ask the writer for its smallest matrix, one element per module.
    const ZXing::BitMatrix matrix = writer.encode(bytes, 0, 0);
    // Four white pixels on each side give a border that becomes 16 pixels after the scaling by 4,
    // when each module is 4 pixels wide.
    QImage image(matrix.width() + 8, matrix.height() + 8, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x)
            if (matrix.get(x, y))
                image.setPixel(x + 4, y + 4, 0);
    return image.scaled(image.size() * 4);
}

// A code the scanner reads is drawn again, even when it is full of raw bytes that it reads as
// Latin-1 text (each such character would take two bytes as UTF-8), and reads back the same.
TEST(DeviceCreateCodeObjectImageServiceTest, AFullSymbolOfRawBytesAsScannedIsDrawnAndReadsBack) {
    const struct {
        EncodingType encoding;
        ZXing::BarcodeFormat format;
        int bytes;
        int eccLevel;
    } cases[] = {
        {EncodingType::qr, ZXing::BarcodeFormat::QRCode, 2900, 1},
        {EncodingType::dataMatrix, ZXing::BarcodeFormat::DataMatrix, 1200, -1},
        {EncodingType::aztec, ZXing::BarcodeFormat::Aztec, 1200, -1},
    };
    DeviceCreateCodeObjectImageService service;
    const CodeDetector detector(DetectionEffort::Photo);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ZXing::ToString(c.format)) + " of " + std::to_string(c.bytes) + " bytes");
        const auto scanned = detector.detect(symbolOfBytes(c.format, c.bytes, c.eccLevel));
        ASSERT_TRUE(scanned);
        // The scanned text has one character per byte, so its size equals the byte count, because
        // the bytes were read as Latin-1.
        ASSERT_EQ(scanned->text().size(), c.bytes);
        const auto code = std::make_shared<TextCode>(common(c.encoding), scanned->text());
        const QByteArray jpeg = test::waitFor(service.execute(code));
        const auto drawn = detector.detect(QImage::fromData(jpeg, "JPEG"));
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->text(), scanned->text());
    }
}

TEST(DeviceCreateCodeObjectImageServiceTest, TheStyleColoursTheSymbolAndTheMarginAndTheBackgroundIsOpaque) {
    // The test expects the first colour in the symbol's finder pattern and the second in the
    // margin, which must read as fully blue in the JPEG.
    const CodeObjectStyle style(0xFF800000, 0x400000FF);
    const auto code = std::make_shared<TextCode>(common(EncodingType::qr, style), QStringLiteral("colours"));
    const QImage image = QImage::fromData(test::waitFor(DeviceCreateCodeObjectImageService().execute(code)), "JPEG");
    // Pixel (5,5) lies in the margin; JPEG compression shifts colours slightly, hence the
    // tolerance of 8.
    const QColor margin = image.pixelColor(5, 5);
    EXPECT_NEAR(margin.blue(), 255, 8);
    EXPECT_NEAR(margin.red(), 0, 8);
    // The top-left finder pattern starts where the symbol's own quiet zone ends.
    bool foundForeground = false;
    // The scan walks the diagonal from (16,16) until it meets the top-left finder pattern, and it
    // stops at the first pixel in the symbol's colour.
    for (int x = 16; x < 200 && !foundForeground; ++x) {
        const QColor pixel = image.pixelColor(x, x);
        foundForeground = pixel.red() > 100 && pixel.blue() < 60;
    }
    EXPECT_TRUE(foundForeground);
}

TEST(DeviceCreateCodeObjectImageServiceTest, RetailBarcodesDecodeBackWithTheirSizes) {
    struct Case {
        CodeImageFormat format;
        QString digits;
        ZXing::BarcodeFormat symbology;
        QSize size;
    };
    const Case cases[] = {
        {CodeImageFormat::ean8, QStringLiteral("96385074"), ZXing::BarcodeFormat::EAN8, {424, 220}},
        {CodeImageFormat::ean13, QStringLiteral("4006381333931"), ZXing::BarcodeFormat::EAN13, {600, 280}},
        {CodeImageFormat::upcA, QStringLiteral("036000291452"), ZXing::BarcodeFormat::UPCA, {600, 280}},
        {CodeImageFormat::upcE, QStringLiteral("01234565"), ZXing::BarcodeFormat::UPCE, {424, 220}}};
    for (const Case& c : cases) {
        // render is a static call that returns the bytes directly, with no record and no waitFor.
        const QByteArray jpeg =
            DeviceCreateCodeObjectImageService::render(CodeImageRequest::barcode(c.format, c.digits));
        const Decoded decoded = decode(jpeg);
        // EAN-8 and UPC-E come out 424 by 220, and EAN-13 and UPC-A come out 600 by 280.
        EXPECT_EQ(decoded.size, c.size) << c.digits.toStdString();
        EXPECT_EQ(decoded.format, c.symbology) << c.digits.toStdString();
        EXPECT_EQ(decoded.text, c.digits);

        // The digits are written in black under the bars.
        const QImage image = QImage::fromData(jpeg, "JPEG");
        int dark = 0;
        // Only the bottom 50 rows are scanned, and more than 500 dark pixels there show that the
        // digits were printed.
        for (int y = c.size.height() - 50; y < c.size.height(); ++y)
            for (int x = 0; x < c.size.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        EXPECT_GT(dark, 500) << c.digits.toStdString();
    }

    // A barcode record goes through the same drawing, whatever its style.
    const auto barcode =
        std::make_shared<Barcode>(common(EncodingType::barcode, CodeObjectStyle(0xFFFF0000, 0xFF00FF00)),
                                  BarcodeType::ean13, QStringLiteral("4006381333931"));
    const Decoded decoded = decode(test::waitFor(DeviceCreateCodeObjectImageService().execute(barcode)));
    // The styled record gets the same 600 by 280 EAN-13 size as the plain request above and
    // decodes to the same digits.
    EXPECT_EQ(decoded.size, QSize(600, 280));
    EXPECT_EQ(decoded.text, QStringLiteral("4006381333931"));
}

// The font database tells the application of a new font from the thread that registers it: the
// digits' font is registered on the main thread, not on the worker that draws the first barcode.
// In a process of its own, where no barcode was drawn before.
TEST(DeviceCreateCodeObjectImageServiceTest, TheDigitsFontIsRegisteredOnTheMainThread) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs this test binary again for the child, so no earlier barcode in
    // this process has registered the font; std::_Exit then ends the child at once with its result
    // as the exit code.
    EXPECT_EXIT(
        {
            std::atomic<bool> offTheMainThread = false;
            QObject::connect(
                qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                [&offTheMainThread] {
                    // Under the direct connection this slot runs in whichever thread registered
                    // the font, which is how a registration off the main thread is seen.
                    if (QThread::currentThread() != qGuiApp->thread())
                        offTheMainThread = true;
                },
                Qt::DirectConnection);
            const auto barcode = std::make_shared<Barcode>(common(EncodingType::barcode), BarcodeType::ean13,
                                                           QStringLiteral("4006381333931"));
            const Decoded decoded = decode(test::waitFor(DeviceCreateCodeObjectImageService().execute(barcode)));
            std::fprintf(stderr, "read back: %s; font registered off the main thread: %s\n",
                         qPrintable(decoded.text), offTheMainThread ? "yes" : "no");
            std::_Exit(decoded.text == QStringLiteral("4006381333931") && !offTheMainThread ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(DeviceCreateCodeObjectImageServiceTest, WhatCannotBeDrawnFailsWithItsReason) {
    // A record type the service does not handle is refused with this message.
    EXPECT_EQ(failureOf(std::make_shared<PlainRecord>(common(EncodingType::qr))),
              QStringLiteral("CodeObject type not supported"));
    EXPECT_EQ(failureOf(std::make_shared<Barcode>(common(EncodingType::barcode), BarcodeType::unknown,
                                                  QStringLiteral("123"))),
              QStringLiteral("Barcode type not supported"));
    // Five digits cannot form an EAN-13, and only a non-empty reason is required here, not its
    // wording.
    EXPECT_FALSE(
        failureOf(std::make_shared<Barcode>(common(EncodingType::barcode), BarcodeType::ean13, QStringLiteral("12345")))
            .isEmpty());
}

}  // namespace

#include "pictures/shown_picture.h"

#include "pictures/jpeg_completeness.h"
#include "support/bytes_read.h"
#include "support/large_picture.h"
#include "support/named_files.h"
#include "support/named_pipe.h"
#include "support/padded_file.h"
#include "support/scripted_jpeg.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QUrl>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// The picture as a file of the given format holds it; a format Qt cannot write fails the test.
QByteArray saved(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, format)) << format;
    return bytes;
}

QByteArray encoded(QSize size, const char* format = "PNG") {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return saved(image, format);
}

// Bytes from their values.
QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

// The CRC-32 that closes a PNG chunk.
quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray chunk(const QByteArray& type, const QByteArray& data) {
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(data.size(), out.data());
    const QByteArray body = type + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32(body), crc.data());
    return out + body + crc;
}

// A PNG whose header claims the size; its picture data is a few bytes of nothing.
QByteArray pngHeaderOnly(quint32 width, quint32 height) {
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = 8;  // bit depth
    header[9] = 2;  // truecolour
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", "none") + chunk("IEND", {});
}

// A PNG of the given colour type, bit depth and interlacing whose samples come from `sample`
// (x, y, channel), stored unfiltered; a palette PNG gets `palette` and its transparency.
QByteArray png(QSize size, quint8 colourType, quint8 depth, bool interlaced,
               const std::function<quint16(int, int, int)>& sample, const QList<QColor>& palette = {}) {
    const int channels = colourType == 0 || colourType == 3 ? 1 : colourType == 4 ? 2 : colourType == 2 ? 3 : 4;
    struct Pass {
        int x, y, stepX, stepY;
    };
    const QList<Pass> passes = interlaced ? QList<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                        {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                                          : QList<Pass>{{0, 0, 1, 1}};
    QByteArray raw;
    for (const Pass& pass : passes) {
        if (pass.x >= size.width() || pass.y >= size.height())
            continue;
        for (int y = pass.y; y < size.height(); y += pass.stepY) {
            raw.append('\0');
            for (int x = pass.x; x < size.width(); x += pass.stepX) {
                for (int channel = 0; channel < channels; ++channel) {
                    const quint16 value = sample(x, y, channel);
                    if (depth == 16)
                        raw.append(char(value >> 8));
                    raw.append(char(value & 0xFF));
                }
            }
        }
    }
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(size.width(), header.data());
    qToBigEndian<quint32>(size.height(), header.data() + 4);
    header[8] = char(depth);
    header[9] = char(colourType);
    header[12] = char(interlaced ? 1 : 0);
    QByteArray bytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header);
    if (!palette.isEmpty()) {
        QByteArray colours;
        QByteArray alphas;
        for (const QColor& colour : palette) {
            colours += bytesOf({char(colour.red()), char(colour.green()), char(colour.blue())});
            alphas += char(colour.alpha());
        }
        bytes += chunk("PLTE", colours) + chunk("tRNS", alphas);
    }
    // A zlib stream: what qCompress writes after its own four bytes of length.
    return bytes + chunk("IDAT", qCompress(raw).mid(4)) + chunk("IEND", {});
}

// A red picture whose part `blue` is blue.
QImage redWithBlue(QSize size, QRect blue) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = blue.top(); y <= blue.bottom(); ++y)
        for (int x = blue.left(); x <= blue.right(); ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    return picture;
}

QImage decode(QByteArray bytes, QSize shown, ShownPicture::Fit fit, QString* error) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ShownPicture::decode(buffer, shown, fit, error);
}

TEST(ShownPictureTest, DecodesToTheShownSizeAndNeverLarger) {
    const struct {
        QSize picture;
        const char* format;
        QSize shown;
        ShownPicture::Fit fit;
        QSize decoded;
    } cases[] = {
        {{1200, 600}, "PNG", {300, 300}, ShownPicture::Fit::inside, {300, 150}},
        {{1200, 600}, "JPG", {300, 300}, ShownPicture::Fit::inside, {300, 150}},
        {{1200, 600}, "PNG", {96, 96}, ShownPicture::Fit::cover, {192, 96}},
        {{200, 100}, "PNG", {800, 800}, ShownPicture::Fit::inside, {200, 100}},
        {{4096, 1024}, "PNG", {}, ShownPicture::Fit::inside, {2048, 512}},
        // Decoded whole, within the budget, then scaled.
        {{1200, 600}, "GIF", {300, 300}, ShownPicture::Fit::inside, {300, 150}},
        {{1200, 600}, "BMP", {300, 300}, ShownPicture::Fit::inside, {300, 150}},
    };
    for (const auto& c : cases) {
        QString error;
        const QByteArray bytes =
            QByteArray(c.format) == "GIF" ? test::gif(c.picture, Qt::darkGreen) : encoded(c.picture, c.format);
        const QImage image = decode(bytes, c.shown, c.fit, &error);
        EXPECT_EQ(image.size(), c.decoded) << c.format << " " << c.picture.width() << " " << error.toStdString();
    }
}

TEST(ShownPictureTest, RefusesWhatIsNoPictureOrTooManyPixelsBeforeDecoding) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"9000 × 9000", pngHeaderOnly(9000, 9000), "pixels"},
        {"100000 × 1", pngHeaderOnly(100000, 1000), "pixels"},
        {"text", "not a picture at all", "not a picture"},
        {"nothing", {}, "the picture is empty"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_TRUE(decode(c.bytes, {100, 100}, ShownPicture::Fit::inside, &error).isNull()) << c.name;
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.name << ": " << error.toStdString();
    }
}

// Only the raster kinds a phone shows are read: any other kind is no picture, and nothing it names
// is opened.
TEST(ShownPictureTest, ReadsOnlyTheRasterKindsAndOpensNothingAPictureNames) {
    test::TempFolder folder;
    const QString file = folder.filePath(QStringLiteral("photo.png"));
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(file));
    test::OpenedFileWatch fileWatch(file);
    ASSERT_TRUE(fileWatch.isWatching());
    const QString pipePath = folder.filePath(QStringLiteral("pipe"));
    test::NamedPipe pipe(pipePath);
    ASSERT_TRUE(pipe.isCreated());

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"an SVG naming a file", test::svgNaming(file)},
        {"an SVG naming a named pipe", test::svgNaming(pipePath)},
        {"an SVG naming a pipe by its URL", test::svgNaming(QUrl::fromLocalFile(pipePath).toString())},
        {"ICO", saved(picture, "ICO")},
        {"XPM", saved(picture, "XPM")},
        {"XBM", saved(picture, "XBM")},
        {"PPM", saved(picture, "PPM")},
        {"PGM", saved(picture, "PGM")},
        {"PBM", saved(picture, "PBM")},
        // Kinds that Qt's extra readers, installed for WebP, would read.
        {"TIFF", saved(picture, "TIFF")},
        {"WBMP", saved(picture, "WBMP")},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_TRUE(decode(c.bytes, {100, 100}, ShownPicture::Fit::inside, &error).isNull()) << c.name;
        EXPECT_TRUE(error.startsWith(QLatin1String("not a picture"))) << c.name << ": " << error.toStdString();
    }
    EXPECT_FALSE(fileWatch.wasOpened());
    EXPECT_FALSE(pipe.wasOpened());
}

// Every kind of PNG, each pixel where it belongs: at its own size the decoded picture is the
// picture, and reduced, each pixel is the average of those it covers.
TEST(ShownPictureTest, DecodesEveryKindOfPngPixelForPixel) {
    const QSize size(37, 23);
    const auto value = [](int x, int y) { return quint8((x * 7 + y * 13) & 0xFF); };
    const auto alpha = [](int x, int y) { return quint8((x * 11 + y * 3) & 0xFF); };
    const QList<QColor> palette{Qt::red, Qt::green, QColor(0, 0, 255, 128), Qt::transparent};
    const auto rgba = [&](int x, int y, int channel) -> quint16 {
        const quint8 values[] = {value(x, y), quint8(255 - value(x, y)), quint8(x * 5), alpha(x, y)};
        return values[channel];
    };
    const struct {
        const char* name;
        QByteArray bytes;
        std::function<QColor(int, int)> expected;
    } cases[] = {
        {"grey", png(size, 0, 8, false, [&](int x, int y, int) { return value(x, y); }),
         [&](int x, int y) { return QColor(value(x, y), value(x, y), value(x, y)); }},
        {"grey with alpha",
         png(size, 4, 8, false, [&](int x, int y, int channel) { return channel ? alpha(x, y) : value(x, y); }),
         [&](int x, int y) { return QColor(value(x, y), value(x, y), value(x, y), alpha(x, y)); }},
        {"palette with transparency", png(size, 3, 8, false, [](int x, int y, int) { return quint16((x + y) % 4); }, palette),
         [&](int x, int y) { return palette[(x + y) % 4]; }},
        {"RGB", png(size, 2, 8, false, rgba), [&](int x, int y) { return QColor(rgba(x, y, 0), rgba(x, y, 1), rgba(x, y, 2)); }},
        {"RGBA, 16 bits", png(size, 6, 16, false, [&](int x, int y, int c) { return quint16(rgba(x, y, c) << 8 | 0x5A); }),
         [&](int x, int y) { return QColor(rgba(x, y, 0), rgba(x, y, 1), rgba(x, y, 2), rgba(x, y, 3)); }},
        {"RGB, interlaced", png(size, 2, 8, true, rgba),
         [&](int x, int y) { return QColor(rgba(x, y, 0), rgba(x, y, 1), rgba(x, y, 2)); }},
        {"grey with alpha, 16 bits, interlaced",
         png(size, 4, 16, true, [&](int x, int y, int c) { return quint16((c ? alpha(x, y) : value(x, y)) << 8); }),
         [&](int x, int y) { return QColor(value(x, y), value(x, y), value(x, y), alpha(x, y)); }},
    };
    for (const auto& c : cases) {
        QString error;
        const QImage image = decode(c.bytes, {100, 100}, ShownPicture::Fit::inside, &error).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), size) << c.name << ": " << error.toStdString();
        int wrong = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QColor shown = image.pixelColor(x, y);
                const QColor expected = c.expected(x, y);
                // Stored premultiplied: a faint pixel keeps little of its colour.
                const int slack = expected.alpha() == 255 ? 0 : 255 / std::max(1, expected.alpha()) + 1;
                const auto near = [&](int a, int b, int allowed) { return std::abs(a - b) <= allowed; };
                if (!near(shown.alpha(), expected.alpha(), 0) ||
                    (expected.alpha() > 0 && !(near(shown.red(), expected.red(), slack) &&
                                               near(shown.green(), expected.green(), slack) &&
                                               near(shown.blue(), expected.blue(), slack))))
                    ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << c.name;
    }

    // Left half red, right half blue, reduced to two pixels: each the colour of its half.
    for (const bool interlaced : {false, true}) {
        const QByteArray halves = png({64, 32}, 2, 8, interlaced, [](int x, int, int channel) {
            return quint16(channel == (x < 32 ? 0 : 2) ? 255 : 0);
        });
        const QImage image = decode(halves, {2, 1}, ShownPicture::Fit::inside, nullptr);
        ASSERT_EQ(image.size(), QSize(2, 1)) << interlaced;
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0)) << interlaced;
        EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 255)) << interlaced;
    }
}

// While Qt's image readers may take no more than 16 MB at once, a large picture of every kind that
// can be reduced while read is still shown: it is never decoded whole.
TEST(ShownPictureTest, ReducesLargePicturesOfEveryKindWithoutDecodingThemWhole) {
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(16);
    const QColor colour(30, 140, 200);
    const QColor grey(qGray(colour.rgb()), qGray(colour.rgb()), qGray(colour.rgb()));
    const QByteArray jpeg = test::jpeg({4000, 3000}, colour);
    ASSERT_FALSE(jpeg.isEmpty());
    const QSize square(4000, 4000);
    const struct {
        const char* name;
        QByteArray bytes;
        QColor shown;
        QSize decoded;
    } cases[] = {
        {"RGB", test::largePng(square, colour), colour, {300, 300}},
        {"palette", test::largePng(square, colour, test::PngKind::palette), colour, {300, 300}},
        {"grey", test::largePng(square, colour, test::PngKind::grey), grey, {300, 300}},
        {"grey with alpha", test::largePng(square, colour, test::PngKind::greyAlpha), grey, {300, 300}},
        {"16 bits", test::largePng(square, colour, test::PngKind::rgb16), colour, {300, 300}},
        {"interlaced", test::largePng(square, colour, test::PngKind::interlaced), colour, {300, 300}},
        {"JPEG", jpeg, colour, {300, 225}},
    };
    for (const auto& c : cases) {
        QString error;
        const QImage image = decode(c.bytes, {300, 300}, ShownPicture::Fit::inside, &error);
        EXPECT_EQ(image.size(), c.decoded) << c.name << ": " << error.toStdString();
        if (image.isNull())
            continue;
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
        EXPECT_LE(std::abs(centre.red() - c.shown.red()) + std::abs(centre.green() - c.shown.green()) +
                      std::abs(centre.blue() - c.shown.blue()),
                  6)
            << c.name;
    }
    QImageReader::setAllocationLimit(limit);
}

// Interlacing changes how the rows arrive, not what is shown: a picture shown little reduced, or
// asked without a size, is shown either way.
TEST(ShownPictureTest, InterlacingDoesNotChangeWhatIsShown) {
    const QColor colour(30, 140, 200);
    const struct {
        QSize picture;
        QSize shown;
        QSize decoded;
    } cases[] = {
        {{1500, 3250}, {1170, 2532}, {1168, 2532}},
        {{3000, 3000}, {}, {2048, 2048}},
    };
    for (const auto& c : cases) {
        for (const auto kind : {test::PngKind::rgb, test::PngKind::interlaced}) {
            const bool interlaced = kind == test::PngKind::interlaced;
            QString error;
            const QImage image = decode(test::largePng(c.picture, colour, kind), c.shown, ShownPicture::Fit::inside, &error);
            EXPECT_EQ(image.size(), c.decoded) << c.picture.width() << " interlaced " << interlaced << ": " << error.toStdString();
            if (!image.isNull()) {
                EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), colour) << interlaced;
            }
        }
    }
}

// A BMP stored top down (its height negative in the file) is shown the right way up.
TEST(ShownPictureTest, ShowsABmpStoredTopDown) {
    const QImage picture = redWithBlue({40, 30}, QRect(0, 15, 40, 15));
    QByteArray bottomUp;
    QBuffer buffer(&bottomUp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "BMP"));
    // The same rows in the other order, the height negative.
    const quint32 offset = qFromLittleEndian<quint32>(bottomUp.constData() + 10);
    const qint32 height = qFromLittleEndian<qint32>(bottomUp.constData() + 22);
    const qsizetype rowBytes = (bottomUp.size() - offset) / height;
    QByteArray topDown = bottomUp.left(offset);
    for (int row = height - 1; row >= 0; --row)
        topDown += bottomUp.mid(offset + row * rowBytes, rowBytes);
    qToLittleEndian<qint32>(-height, topDown.data() + 22);

    for (const QSize shown : {QSize(40, 30), QSize(20, 20)}) {
        QString error;
        const QImage image = decode(topDown, shown, ShownPicture::Fit::inside, &error);
        ASSERT_EQ(image.size(), QSize(40, 30).scaled(shown, Qt::KeepAspectRatio)) << error.toStdString();
        EXPECT_EQ(image.pixel(image.width() / 2, 1), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(image.width() / 2, image.height() - 2), qRgb(0, 0, 255));
    }
}

// An 8-bit BMP whose rows are run-length coded, one run a row: what Qt's writer does not make.
QByteArray runLengthBmp(const QImage& picture) {
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QByteArray rows;
    for (int y = indexed.height() - 1; y >= 0; --y) {
        const uchar* line = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width();) {
            int run = 1;
            while (x + run < indexed.width() && run < 255 && line[x + run] == line[x])
                ++run;
            rows += bytesOf({run, line[x]});
            x += run;
        }
        rows += bytesOf({0, 0});
    }
    rows += bytesOf({0, 1});
    QByteArray palette;
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = i < indexed.colorCount() ? indexed.color(i) : 0;
        palette += bytesOf({qBlue(colour), qGreen(colour), qRed(colour), 0});
    }
    QByteArray info(40, '\0');
    qToLittleEndian<quint32>(40, info.data());
    qToLittleEndian<qint32>(indexed.width(), info.data() + 4);
    qToLittleEndian<qint32>(indexed.height(), info.data() + 8);
    qToLittleEndian<quint16>(1, info.data() + 12);
    qToLittleEndian<quint16>(8, info.data() + 14);
    qToLittleEndian<quint32>(1, info.data() + 16);  // run-length coded, 8 bits
    qToLittleEndian<quint32>(rows.size(), info.data() + 20);
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    const quint32 offset = 14 + info.size() + palette.size();
    qToLittleEndian<quint32>(offset + rows.size(), file.data() + 2);
    qToLittleEndian<quint32>(offset, file.data() + 10);
    return file + info + palette + rows;
}

// A picture that ends early, cut anywhere in its picture data, is refused as a PNG is, never shown
// with its missing part made up (a BMP's from whatever the memory held); the whole picture is
// shown.
TEST(ShownPictureTest, APictureThatEndsEarlyIsRefusedWhateverItsKind) {
    QFile file(test::testdataDir() + QStringLiteral("/codes/qrcode-6/1.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    const QImage picture = QImage::fromData(png);
    ASSERT_FALSE(picture.isNull());
    QFile photo(test::testdataDir() + QStringLiteral("/codes/datamatrix-4/dm-e-d-c-ultrakain.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
    const struct {
        const char* name;
        QByteArray whole;
    } kinds[] = {
        {"PNG", png},
        {"BMP 32-bit", saved(picture.convertToFormat(QImage::Format_ARGB32), "BMP")},
        {"BMP 24-bit", saved(picture.convertToFormat(QImage::Format_RGB888), "BMP")},
        {"BMP 1-bit", saved(picture.convertToFormat(QImage::Format_Mono), "BMP")},
        {"BMP run-length", runLengthBmp(picture)},
        {"JPEG", photo.readAll()},
        {"JPEG of a picture", saved(picture, "JPG")},
        {"progressive JPEG", test::jpeg({500, 500}, Qt::darkCyan, true)},
        {"GIF", test::gif({500, 500}, Qt::darkCyan)},
        {"WebP", saved(picture, "WEBP")},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        QString error;
        EXPECT_FALSE(decode(kind.whole, {}, ShownPicture::Fit::inside, &error).isNull()) << error.toStdString();
        for (const double kept : {0.3, 0.6, 0.9}) {
            const QByteArray cut = kind.whole.left(qsizetype(kind.whole.size() * kept));
            error.clear();
            EXPECT_TRUE(decode(cut, {200, 200}, ShownPicture::Fit::inside, &error).isNull())
                << kept << " of " << kind.whole.size() << " bytes";
            EXPECT_TRUE(error.contains(QLatin1String("ends early")) || error.contains(QLatin1String("not a picture")))
                << error.toStdString();
        }
    }
}

// A JPEG's scan or a GIF's data that stops before the last pixel, though the file closes as it
// should, is refused, never shown with the rest made up (grey, black); a JPEG that lacks only its
// closing marker, every pixel there, is shown.
TEST(ShownPictureTest, APictureWhoseDataStopsShortIsRefusedAndOneLackingOnlyItsClosingMarkerIsShown) {
    const QByteArray closing("\xFF\xD9", 2);
    QFile file(test::testdataDir() + QStringLiteral("/codes/datamatrix-4/dm-e-d-c-ultrakain.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray photo = file.readAll();
    const qsizetype scan = photo.indexOf("\xFF\xDA");
    ASSERT_TRUE(scan > 0 && photo.endsWith(closing));
    const QColor colour(30, 140, 200);
    const QByteArray baseline = test::jpeg({200, 150}, colour);
    const QByteArray progressive = test::jpeg({200, 150}, colour, true);
    ASSERT_TRUE(baseline.endsWith(closing) && progressive.endsWith(closing));

    // The same scan under a frame header that claims 8000 × 7999.
    QByteArray claimsMore = baseline;
    const qsizetype frame = claimsMore.indexOf("\xFF\xC0");
    ASSERT_GT(frame, 0);
    qToBigEndian<quint16>(7999, claimsMore.data() + frame + 5);
    qToBigEndian<quint16>(8000, claimsMore.data() + frame + 7);

    // The GIF's data is one sub-block after its code size (at 30): five bytes of it kept.
    const QByteArray gif = test::gif({40, 30}, colour);
    ASSERT_EQ(gif.at(29), 0x02);
    const QByteArray fiveBytes = gif.left(30) + char(5) + gif.mid(31, 5) + QByteArray("\x00\x3B", 2);

    const struct {
        const char* name;
        QByteArray bytes;
    } refused[] = {
        {"photo cut in half through its scan, its closing marker put back",
         photo.left(scan + (photo.size() - scan) / 2) + closing},
        {"progressive JPEG cut before its last scan, its closing marker put back",
         progressive.left(progressive.lastIndexOf("\xFF\xDA")) + closing},
        {"JPEG claiming 8000 × 7999 over a 200 × 150 scan", claimsMore},
        {"GIF of five bytes of picture data", fiveBytes},
    };
    for (const auto& c : refused) {
        QString error;
        EXPECT_TRUE(decode(c.bytes, {200, 200}, ShownPicture::Fit::inside, &error).isNull()) << c.name;
        EXPECT_EQ(error.toStdString(), "the picture ends early") << c.name;
    }

    // Shown as the whole file is.
    for (const QByteArray& whole : {photo, baseline, progressive}) {
        QString error;
        const QImage image = decode(whole.chopped(2), {200, 200}, ShownPicture::Fit::inside, &error);
        EXPECT_EQ(image, decode(whole, {200, 200}, ShownPicture::Fit::inside, nullptr))
            << whole.size() << " bytes lacking their closing marker: " << error.toStdString();
        EXPECT_FALSE(image.isNull());
    }
}

// A kind that is decoded whole is refused from its header when that would pass the budget.
TEST(ShownPictureTest, RefusesWholeDecodesBeyondTheMemoryBudgetBeforeDecoding) {
    // A real progressive JPEG whose frame header then claims 5600 × 5600.
    QByteArray progressive = test::jpeg({64, 64}, Qt::darkCyan, true);
    const qsizetype frame = progressive.indexOf("\xFF\xC2");
    ASSERT_GT(frame, 0);
    qToBigEndian<quint16>(5600, progressive.data() + frame + 5);
    qToBigEndian<quint16>(5600, progressive.data() + frame + 7);

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"GIF", test::pictureHeader("GIF", {5600, 5600})},
        {"BMP", test::pictureHeader("BMP", {5600, 5600})},
        {"progressive JPEG", progressive},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_TRUE(decode(c.bytes, {300, 300}, ShownPicture::Fit::inside, &error).isNull()) << c.name;
        EXPECT_TRUE(error.contains(QLatin1String("MB a picture may take"))) << c.name << ": " << error.toStdString();
    }
    // Shown only where a reader for it is installed; never decoded whole beyond the budget.
    EXPECT_TRUE(decode(test::pictureHeader("WEBP", {5600, 5600}), {300, 300}, ShownPicture::Fit::inside, nullptr).isNull());
}

// The picture as a WebP of the given quality: 100 is lossless.
QByteArray webp(const QImage& picture, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "webp");
    writer.setQuality(quality);
    EXPECT_TRUE(writer.write(picture)) << writer.errorString().toStdString();
    return bytes;
}

// A picture is counted as the images its reader builds, not by the size its header gives first: a
// GIF's logical screen around a small picture and the part of it kept aside to restore after its
// picture, an animated WebP's canvas composed around a small frame, the buffers that the alpha
// channel of a lossy WebP is decoded into, and the copy in which a picture with an alpha channel
// decoded whole is scaled. Each is refused, from its headers, where that passes the budget of the
// road it comes by, and read at the shown size where it does not; the size of the file's picture is
// the size built.
TEST(ShownPictureTest, CountsTheImageItsReaderBuilds) {
    QImage translucent(2900, 2900, QImage::Format_ARGB32);
    translucent.fill(QColor(0, 128, 128, 128));
    const QColor seeThrough(0, 128, 128, 128);
    const struct {
        const char* name;
        QByteArray bytes;
        QSize built;
        // Read within the budget of a picture from outside, of a photo of the user's own, of a
        // photo the user picked.
        bool read[3];
    } cases[] = {
        {"a GIF whose screen of 5790 × 5790 holds 100 × 100",
         test::gifOnScreen({5790, 5790}, QRect(0, 0, 100, 100), Qt::darkCyan), {5790, 5790}, {false, false, true}},
        {"a GIF whose screen is nought, its picture at 50, 50",
         test::gifOnScreen({0, 0}, QRect(50, 50, 100, 100), Qt::darkCyan), {150, 150}, {true, true, true}},
        {"an animated WebP whose canvas of 4000 × 4000 holds 100 × 100",
         test::animatedWebp({4000, 4000}, {100, 100}, Qt::darkCyan), {4000, 4000}, {false, false, true}},
        {"a WebP of 2900 × 2900 with an alpha channel", webp(translucent, 100), {2900, 2900}, {false, true, true}},
        {"a GIF of 2400 × 2400 to be restored after its picture, its index transparent",
         test::gifToRestore({2400, 2400}, QRect(0, 0, 2400, 2400), Qt::darkCyan), {2400, 2400}, {false, true, true}},
        {"a lossy WebP of 2600 × 2600 with an alpha channel", webp(translucent.copy(0, 0, 2600, 2600), 70),
         {2600, 2600}, {false, true, true}},
        {"an animated WebP whose lossy frame with an alpha channel covers its canvas of 2200 × 2200",
         test::animatedWebp({2200, 2200}, {2200, 2200}, seeThrough), {2200, 2200}, {false, true, true}},
    };
    const QSize shown(96, 96);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = c.bytes;
        QBuffer buffers[3] = {QBuffer(&bytes), QBuffer(&bytes), QBuffer(&bytes)};
        for (QBuffer& buffer : buffers)
            ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        QString errors[3];
        QSize sources[2];
        const QImage images[] = {
            ShownPicture::decode(buffers[0], shown, ShownPicture::Fit::inside, &errors[0]),
            ShownPicture::decodePhoto(buffers[1], shown, ShownPicture::Fit::inside, &errors[1], &sources[0]),
            ShownPicture::decodePicked(buffers[2], shown, &errors[2], &sources[1]),
        };
        for (int road = 0; road < 3; ++road) {
            SCOPED_TRACE(road);
            if (c.read[road]) {
                EXPECT_EQ(images[road].size(), shown) << errors[road].toStdString();
            } else {
                EXPECT_TRUE(images[road].isNull());
                EXPECT_TRUE(errors[road].contains(QLatin1String("MB a picture may take")))
                    << errors[road].toStdString();
            }
        }
        EXPECT_EQ(sources[0], c.built);
        EXPECT_EQ(sources[1], c.built);
    }
}

// A WebP, lossy or lossless, is drawn as the picture it is, reduced to the shown size.
TEST(ShownPictureTest, DrawsAWebp) {
    const QImage picture = redWithBlue({120, 80}, QRect(60, 0, 60, 80));
    for (const int quality : {80, 100}) {
        SCOPED_TRACE(quality);
        QString error;
        const QImage image = decode(webp(picture, quality), {60, 60}, ShownPicture::Fit::inside, &error);
        ASSERT_EQ(image.size(), QSize(60, 40)) << error.toStdString();
        const QColor left = image.pixelColor(10, 20);
        const QColor right = image.pixelColor(50, 20);
        EXPECT_TRUE(left.red() > 230 && left.blue() < 25) << left.name().toStdString();
        EXPECT_TRUE(right.blue() > 230 && right.red() < 25) << right.name().toStdString();
    }
}

// The picture in the file, decoded as a photo of the user's own, and the bytes that took.
struct FileRead {
    QImage image;
    QString error;
    qint64 bytesRead = 0;
};

FileRead readFile(const QString& path) {
    FileRead read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return read;
    const qint64 before = test::bytesReadSoFar();
    read.image = ShownPicture::decodePhoto(file, {200, 200}, ShownPicture::Fit::inside, &read.error);
    read.bytesRead = test::bytesReadSoFar() - before;
    return read;
}

// A picture followed by a tail of zeros tens of megabytes long, as a file of any size can be, is
// read without its tail: a WebP's reader, which takes its whole device, is held to the end its
// header gives.
TEST(ShownPictureTest, APictureFollowedByAHugeTailIsReadWithoutIt) {
    QFile pngFile(test::testdataDir() + QStringLiteral("/codes/qrcode-6/1.png"));
    ASSERT_TRUE(pngFile.open(QIODevice::ReadOnly));
    const QByteArray png = pngFile.readAll();
    QFile photo(test::testdataDir() + QStringLiteral("/codes/datamatrix-4/dm-e-d-c-ultrakain.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
    const QImage picture = redWithBlue({300, 200}, QRect(150, 0, 150, 200));
    const struct {
        const char* name;
        QByteArray bytes;
    } kinds[] = {
        {"PNG", png},
        {"JPEG", photo.readAll()},
        {"progressive JPEG", test::jpeg({500, 500}, Qt::darkCyan, true)},
        {"GIF", test::gif({500, 500}, Qt::darkCyan)},
        {"BMP", saved(picture, "BMP")},
        {"lossy WebP", webp(picture, 80)},
        {"lossless WebP", webp(picture, 100)},
    };
    const test::TempFolder folder;
    constexpr qint64 paddedSize = 40 * 1024 * 1024;
    constexpr qint64 fewBytes = 2 * 1024 * 1024;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const QString path = folder.filePath(QString::fromLatin1(kind.name));
        ASSERT_TRUE(test::writePadded(path, kind.bytes, paddedSize));
        const FileRead read = readFile(path);
        EXPECT_FALSE(read.image.isNull()) << read.error.toStdString();
        EXPECT_LT(read.bytesRead, fewBytes);
    }
}

// A WebP whose header gives an end past the file's is refused as ending early; one whose header
// gives an end beyond the memory a picture may take, the file as long, is refused before any of it
// is read.
TEST(ShownPictureTest, AWebpIsRefusedFromTheEndItsHeaderGives) {
    const QByteArray whole = webp(redWithBlue({300, 200}, QRect(150, 0, 150, 200)), 80);
    QByteArray longer = whole;
    qToLittleEndian<quint32>(quint32(whole.size()), longer.data() + 4);
    constexpr qint64 hugeSize = 1024 * 1024 * 1024;
    QByteArray huge = whole;
    qToLittleEndian<quint32>(quint32(hugeSize - 8), huge.data() + 4);

    const test::TempFolder folder;
    const struct {
        const char* name;
        QByteArray bytes;
        qint64 size;
        const char* error;
    } refused[] = {
        {"an end past the file's", longer, longer.size(), "the picture ends early"},
        {"an end 1 GB on", huge, hugeSize, "its 1024 MB are more than the"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(test::writePadded(path, c.bytes, c.size));
        const FileRead read = readFile(path);
        EXPECT_TRUE(read.image.isNull());
        EXPECT_TRUE(read.error.startsWith(QLatin1String(c.error))) << read.error.toStdString();
        EXPECT_LT(read.bytesRead, 1024 * 1024);
    }
}

// A GIF whose first picture's data runs on for megabytes without ever holding all its pixels is
// refused having been read once.
TEST(ShownPictureTest, AGifWhoseFirstPictureNeverEndsIsReadOnce) {
    // The screen and the picture's descriptor, up to its codes' size of 2 bits: each sub-block then
    // holds clear codes of 3 bits, eight to three bytes, which never make a pixel.
    const QByteArray header = test::pictureHeader("GIF", {1000, 1000});
    const QByteArray clears = char(255) + QByteArray("\x24\x49\x92").repeated(85);
    const QByteArray bytes = header.left(header.size() - 5) + clears.repeated(32 * 1024) + QByteArray("\x00\x3B", 2);
    const test::TempFolder folder;
    const QString path = folder.filePath(QStringLiteral("endless.gif"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();

    const FileRead read = readFile(path);
    EXPECT_TRUE(read.image.isNull());
    EXPECT_EQ(read.error, QStringLiteral("the picture ends early"));
    EXPECT_LT(read.bytesRead, bytes.size() * 3 / 2);
}

// A JPEG costs what its scans make libjpeg keep and do, not what its size tells. One whose
// coefficients are kept whole beyond the budget is refused from its headers, one of more scans or
// more passes over the picture than encoders write as the limit passes, an arithmetic-coded one
// at once (a cut one could not be told); the check that every road through the gate takes refuses
// each on its own as well. Ordinary ones are still shown.
TEST(ShownPictureTest, RefusesJpegsThatCostFarMoreThanTheirSize) {
    using test::JpegLayout;
    const QByteArray arithmetic = test::scriptedJpeg({200, 150}, JpegLayout{.arithmetic = true, .striped = true});
    // Its scan's data, after the scan's header.
    const qsizetype scan = arithmetic.indexOf("\xFF\xDA");
    ASSERT_GT(scan, 0);
    const qsizetype data = scan + 2 + qFromBigEndian<quint16>(arithmetic.constData() + scan + 2);
    ASSERT_GT(arithmetic.size() - data, 8);
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } refused[] = {
        {"4000 × 4000, a scan a colour component",
         test::scriptedJpeg({4000, 4000}, JpegLayout{.fullColour = true, .scans = test::scanPerComponent(3)}),
         "MB a picture may take"},
        {"2000 × 2000 of ten components in three scans",
         test::scriptedJpeg({2000, 2000}, JpegLayout{.components = 10, .scans = {{{0, 1, 2, 3}}, {{4, 5, 6, 7}}, {{8, 9}}}}),
         "MB a picture may take"},
        {"64 × 64 in a scan a coefficient's bits",
         test::scriptedJpeg({64, 64}, JpegLayout{.scans = test::scanPerCoefficientBits(3)}), "scans"},
        {"1000 × 1000 whose colour component's scan comes 197 times",
         test::withScanRepeated(test::scriptedJpeg({1000, 1000}, {.scans = test::scanPerComponent(3)}), 2, 197),
         "passes"},
        {"1000 × 1000 grey in 190 scans of a coefficient's bits",
         test::scriptedJpeg({1000, 1000}, {.components = 1, .scans = test::scanPerCoefficientBits(1)}), "passes"},
        {"arithmetic-coded", arithmetic, "arithmetic"},
        {"arithmetic-coded, cut and closed again", arithmetic.left(data + (arithmetic.size() - data) / 2) + "\xFF\xD9", "arithmetic"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.isEmpty());
        QString error;
        EXPECT_TRUE(decode(c.bytes, {300, 300}, ShownPicture::Fit::inside, &error).isNull());
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const QString checked = JpegCompleteness::check(buffer, ShownPicture::memoryBudget);
        EXPECT_TRUE(checked.contains(QLatin1String(c.reason))) << checked.toStdString();
    }

    QImage photo(test::testdataDir() + QStringLiteral("/codes/datamatrix-4/dm-e-d-c-ultrakain.jpg"));
    ASSERT_FALSE(photo.isNull());
    QByteArray progressivePhoto;
    QBuffer written(&progressivePhoto);
    written.open(QIODevice::WriteOnly);
    QImageWriter writer(&written, "JPG");
    writer.setProgressiveScanWrite(true);
    ASSERT_TRUE(writer.write(photo.scaled(2400, 2400, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    const struct {
        const char* name;
        QByteArray bytes;
    } shown[] = {
        {"progressive photo", progressivePhoto},
        {"1000 × 1000, a scan a colour component",
         test::scriptedJpeg({1000, 1000}, JpegLayout{.fullColour = true, .scans = test::scanPerComponent(3)})},
        {"3000 × 3000, progressive at half colour", test::scriptedJpeg({3000, 3000}, JpegLayout{.progressive = true})},
    };
    for (const auto& c : shown) {
        QString error;
        const QImage image = decode(c.bytes, {300, 300}, ShownPicture::Fit::inside, &error);
        EXPECT_EQ(std::max(image.width(), image.height()), 300) << c.name << ": " << error.toStdString();
    }
}

// Photos as cameras and libjpeg's own tools write them, baseline or progressive (whose scans take
// about six passes over the picture), grey or in colour, are shown up to 48 MP within a photo's
// memory. (In colour, a 48 MP one is read as an import: a picked photo's memory.)
TEST(ShownPictureTest, PhotosAsEncodersWriteThemAreShown) {
    using test::JpegLayout;
    const struct {
        const char* name;
        QSize size;
        JpegLayout layout;
    } photos[] = {
        {"12 MP in colour", {4000, 3000}, {}},
        {"12 MP in colour, progressive", {4000, 3000}, {.progressive = true}},
        {"12 MP in full colour, progressive", {4000, 3000}, {.fullColour = true, .progressive = true}},
        {"12 MP grey", {4000, 3000}, {.components = 1}},
        {"12 MP grey, progressive", {4000, 3000}, {.components = 1, .progressive = true}},
        {"48 MP grey", {8000, 6000}, {.components = 1}},
        {"48 MP grey, progressive", {8000, 6000}, {.components = 1, .progressive = true}},
    };
    for (const auto& photo : photos) {
        SCOPED_TRACE(photo.name);
        QByteArray bytes = test::scriptedJpeg(photo.size, photo.layout);
        ASSERT_FALSE(bytes.isEmpty());
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QString error;
        const QImage image = ShownPicture::decodePhoto(buffer, {400, 400}, ShownPicture::Fit::inside, &error);
        EXPECT_EQ(image.size(), QSize(400, 300)) << error.toStdString();
    }
}

}  // namespace

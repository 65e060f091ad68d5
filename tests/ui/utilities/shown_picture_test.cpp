/*
 * Tests ShownPicture::decode, which reads a picture from a device, scales it for the size it will
 * be shown at, and refuses input that is no picture or whose header claims too many pixels,
 * writing a reason into the error text. The helpers build input in memory. encoded writes a solid
 * image in a chosen format. pngHeaderOnly assembles a PNG by hand from checksummed chunks, so its
 * header can claim any size with no real pixel data behind it. decode wraps the bytes in a
 * read-only buffer for the call.
 */
#include "ui/utilities/shown_picture.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QByteArray encoded(QSize size, const char* format = "PNG") {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

// The CRC-32 that closes a PNG chunk.
quint32 crc32(const QByteArray& bytes) {
    // Bitwise form: each byte is XORed into the low end, then eight shifts XOR in the polynomial
    // only when the bit shifted out was 1, since 0u - 1 is all ones and 0u - 0 is zero; the
    // register starts and ends inverted.
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray chunk(const QByteArray& type, const QByteArray& data) {
    // A chunk is a 4-byte big-endian data length, then the type, the data, and a CRC over type
    // plus data but not the length.
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(data.size(), out.data());
    const QByteArray body = type + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32(body), crc.data());
    return out + body + crc;
}

// A PNG whose header claims the size; its picture data is a few bytes of nothing.
QByteArray pngHeaderOnly(quint32 width, quint32 height) {
    // The 13-byte header holds width at offset 0 and height at offset 4, then bit depth and colour
    // type; the remaining fields stay zero.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = 8;  // bit depth
    header[9] = 2;  // truecolour
    // Only the signature and the header are real: the four-byte IDAT body cannot decode, so a
    // refusal that names pixels must come from the claimed size.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", "none") + chunk("IEND", {});
}

// Bytes are taken by value because QBuffer needs a non-const QByteArray to point at.
QImage decode(QByteArray bytes, QSize shown, ShownPicture::Fit fit, QString* error) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ShownPicture::decode(buffer, shown, fit, error);
}

TEST(ShownPictureTest, DecodesToTheShownSizeAndNeverLarger) {
    // 1200×600 inside 300×300 scales by a quarter to 300×150. Cover of 96×96 fits the shorter
    // side, giving 192×96. A 200×100 picture is never enlarged. With no shown size, 4096×1024 is
    // still capped, to 2048×512.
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
    };
    for (const auto& c : cases) {
        QString error;
        const QImage image = decode(encoded(c.picture, c.format), c.shown, c.fit, &error);
        EXPECT_EQ(image.size(), c.decoded) << c.format << " " << c.picture.width() << " " << error.toStdString();
    }
}

TEST(ShownPictureTest, RefusesWhatIsNoPictureOrTooManyPixelsBeforeDecoding) {
    // Each fake header claims at least 81 million pixels (9000 × 9000), while the text and empty
    // inputs carry no picture signature at all.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"9000 × 9000", pngHeaderOnly(9000, 9000), "pixels"},
        {"100000 × 1", pngHeaderOnly(100000, 1000), "pixels"},
        {"text", "not a picture at all", "not a picture"},
        {"nothing", {}, "not a picture"},
    };
    for (const auto& c : cases) {
        QString error;
        // A refused input yields a null image, and its error must contain the reason word for that
        // case.
        EXPECT_TRUE(decode(c.bytes, {100, 100}, ShownPicture::Fit::inside, &error).isNull()) << c.name;
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.name << ": " << error.toStdString();
    }
}

}  // namespace

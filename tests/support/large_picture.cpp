#include "support/large_picture.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QtEndian>

#include <array>

namespace test {

namespace {

// A zlib stream in one deflate block of fixed Huffman codes, written as literal bytes and runs of
// zeros, each run a literal zero followed by copies of the longest length (258) from one byte back.
class ZeroRunStream {
public:
    ZeroRunStream() {
        put(1, 1);  // the last block
        put(1, 2);  // fixed codes
    }

    void literal(quint8 value) {
        if (value < 144)
            code(0x30 + value, 8);
        else
            code(0x190 + value - 144, 9);
        a_ = (a_ + value) % adlerBase;
        b_ = (b_ + a_) % adlerBase;
    }

    void zeros(qint64 count) {
        if (count <= 0)
            return;
        literal(0);
        qint64 left = count - 1;
        // Length 258 (code 285), then distance 1 (code 0).
        const quint32 copy = reversed(0xC5, 8);
        for (; left >= 258; left -= 258)
            put(copy, 13);
        b_ = (b_ + a_ * ((count - 1 - left) % adlerBase)) % adlerBase;
        for (; left > 0; --left)
            literal(0);
    }

    QByteArray finish() {
        code(0, 7);  // end of block
        put(0, 7);   // pushes out the last byte
        QByteArray adler(4, '\0');
        qToBigEndian(quint32(b_ << 16 | a_), adler.data());
        return QByteArray("\x78\x01") + bytes_ + adler;
    }

private:
    static constexpr quint64 adlerBase = 65521;

    // A Huffman code goes highest bit first.
    void code(quint32 value, int length) { put(reversed(value, length), length); }
    static quint32 reversed(quint32 value, int length) {
        quint32 turned = 0;
        for (int i = 0; i < length; ++i)
            turned = turned << 1 | ((value >> i) & 1);
        return turned;
    }
    // Deflate fills each byte from its lowest bit up.
    void put(quint32 value, int count) {
        pending_ |= quint64(value) << pendingBits_;
        pendingBits_ += count;
        for (; pendingBits_ >= 8; pendingBits_ -= 8, pending_ >>= 8)
            bytes_.append(char(pending_ & 0xFF));
    }

    QByteArray bytes_;
    quint64 pending_ = 0;
    int pendingBits_ = 0;
    quint64 a_ = 1;
    quint64 b_ = 0;
};

// Bytes from their values.
QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

quint32 crc32(const QByteArray& bytes) {
    static const auto table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int i = 0; i < 8; ++i)
                c = (c >> 1) ^ (0xEDB88320 & (0u - (c & 1)));
            entries[n] = c;
        }
        return entries;
    }();
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

QByteArray bigEndian(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char* type, const QByteArray& data) {
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

}  // namespace

namespace {

struct PngLayout {
    quint8 colourType;
    quint8 depth;
    QByteArray pixel;
};

PngLayout layoutOf(PngKind kind, QColor colour) {
    const auto grey = char(qGray(colour.rgb()));
    const QByteArray rgb = bytesOf({colour.red(), colour.green(), colour.blue()});
    switch (kind) {
    case PngKind::palette: return {3, 8, QByteArray(1, '\0')};
    case PngKind::grey: return {0, 8, QByteArray(1, grey)};
    case PngKind::greyAlpha: return {4, 8, bytesOf({grey, char(colour.alpha())})};
    case PngKind::rgb16: {
        QByteArray wide;
        for (const char channel : rgb)
            wide += QByteArray(2, channel);
        return {2, 16, wide};
    }
    case PngKind::rgb:
    case PngKind::interlaced: break;
    }
    return {2, 8, rgb};
}

// The sizes of the interlaced passes (or the one picture): columns, rows.
QList<QSize> passesOf(QSize size, bool interlaced) {
    if (!interlaced)
        return {size};
    static const int startX[] = {0, 4, 0, 2, 0, 1, 0};
    static const int startY[] = {0, 0, 4, 0, 2, 0, 1};
    static const int stepX[] = {8, 8, 4, 4, 2, 2, 1};
    static const int stepY[] = {8, 8, 8, 4, 4, 2, 2};
    QList<QSize> passes;
    for (int pass = 0; pass < 7; ++pass) {
        passes.append(QSize((size.width() - startX[pass] + stepX[pass] - 1) / stepX[pass],
                            (size.height() - startY[pass] + stepY[pass] - 1) / stepY[pass]));
    }
    return passes;
}

}  // namespace

QByteArray largePng(QSize size, QColor colour, PngKind kind) {
    const PngLayout layout = layoutOf(kind, colour);
    const bool interlaced = kind == PngKind::interlaced;
    // In each pass, the first row as differences to the left (filter 1): its first pixel, then
    // zeros; every other row as differences to the row above (filter 2): all zeros.
    ZeroRunStream rows;
    for (const QSize pass : passesOf(size, interlaced)) {
        if (pass.width() <= 0 || pass.height() <= 0)
            continue;
        const qint64 rowBytes = layout.pixel.size() * qint64(pass.width());
        rows.literal(1);
        for (const char byte : layout.pixel)
            rows.literal(quint8(byte));
        rows.zeros(rowBytes - layout.pixel.size());
        for (int row = 1; row < pass.height(); ++row) {
            rows.literal(2);
            rows.zeros(rowBytes);
        }
    }
    const QByteArray header = bigEndian(quint32(size.width())) + bigEndian(quint32(size.height())) +
                              bytesOf({char(layout.depth), char(layout.colourType), 0, 0, char(interlaced ? 1 : 0)});
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n") + chunk("IHDR", header);
    if (kind == PngKind::palette)
        png += chunk("PLTE", bytesOf({char(colour.red()), char(colour.green()), char(colour.blue())}));
    return png + chunk("IDAT", rows.finish()) + chunk("IEND", {});
}

namespace {

QByteArray littleEndian(quint32 value, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char(value >> (8 * i) & 0xFF));
    return out;
}

QByteArray littleEndian16(int value) {
    return littleEndian(quint32(value), 2);
}

// A chunk of a WebP's RIFF file, padded to an even length.
QByteArray riffChunk(const char* type, const QByteArray& data) {
    return QByteArray(type) + littleEndian(quint32(data.size()), 4) + data + QByteArray(data.size() % 2, '\0');
}

// The screen descriptor of a GIF with a global table of two colours.
QByteArray gifStart(QSize size, QColor colour) {
    return QByteArray("GIF89a") + littleEndian16(size.width()) + littleEndian16(size.height()) +
           QByteArray("\x80\x00\x00", 3) +
           bytesOf({char(colour.red()), char(colour.green()), char(colour.blue()), 0, 0, 0});
}

}  // namespace

QByteArray jpeg(QSize size, QColor colour, bool progressive) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setProgressiveScanWrite(progressive);
    return writer.write(image) ? bytes : QByteArray();
}

QByteArray gif(QSize size, QColor colour) {
    return gifOnScreen(size, QRect(QPoint(0, 0), size), colour);
}

QByteArray gifOnScreen(QSize screen, QRect frame, QColor colour) {
    // Codes of 3 bits (two-colour table: clear 4, end 5), a clear before every two pixels so the
    // code width never grows.
    QByteArray codes;
    quint32 pending = 0;
    int pendingBits = 0;
    const auto put = [&](quint32 code) {
        pending |= code << pendingBits;
        pendingBits += 3;
        for (; pendingBits >= 8; pendingBits -= 8, pending >>= 8)
            codes.append(char(pending & 0xFF));
    };
    const qint64 count = qint64(frame.width()) * frame.height();
    for (qint64 i = 0; i < count; ++i) {
        if (i % 2 == 0)
            put(4);
        put(0);
    }
    put(5);
    if (pendingBits > 0)
        codes.append(char(pending & 0xFF));
    QByteArray blocks;
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        blocks += char(block.size()) + block;
    }
    return gifStart(screen, colour) + QByteArray("\x2C", 1) + littleEndian16(frame.x()) + littleEndian16(frame.y()) +
           littleEndian16(frame.width()) + littleEndian16(frame.height()) + QByteArray("\x00\x02", 2) + blocks +
           QByteArray("\x00\x3B", 2);
}

QByteArray gifToRestore(QSize screen, QRect frame, QColor colour) {
    // After the signature, the screen and its table of two colours.
    constexpr qsizetype pictureAt = 6 + 7 + 6;
    QByteArray bytes = gifOnScreen(screen, frame, colour);
    // Disposal 3, the transparent index given; no delay; index 1.
    return bytes.insert(pictureAt, bytesOf({0x21, 0xF9, 4, 3 << 2 | 1, 0, 0, 1, 0}));
}

QByteArray animatedWebp(QSize canvas, QSize frame, QColor colour) {
    const bool opaque = colour.alpha() == 255;
    QImage picture(frame, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray still;
    QBuffer buffer(&still);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "WEBP"))
        return {};
    // The still's chunks after "RIFF", its length, "WEBP" and its own VP8X chunk (one with an
    // alpha channel has one) become the frame's.
    const qsizetype framePictureAt = opaque ? 12 : 12 + 8 + 10;
    const char flags = opaque ? '\x02' : '\x12';
    const QByteArray extended = riffChunk("VP8X", QByteArray(1, flags) + QByteArray(3, '\0') +
                                                      littleEndian(quint32(canvas.width() - 1), 3) +
                                                      littleEndian(quint32(canvas.height() - 1), 3));
    const QByteArray animation = riffChunk("ANIM", littleEndian(0xFFFFFFFF, 4) + littleEndian(0, 2));
    const QByteArray placed = littleEndian(0, 3) + littleEndian(0, 3) + littleEndian(quint32(frame.width() - 1), 3) +
                              littleEndian(quint32(frame.height() - 1), 3) + littleEndian(100, 3) + QByteArray(1, '\0');
    const QByteArray body = "WEBP" + extended + animation + riffChunk("ANMF", placed + still.mid(framePictureAt));
    return "RIFF" + littleEndian(quint32(body.size()), 4) + body;
}

QByteArray pictureHeader(const char* format, QSize size) {
    const QByteArray name(format);
    if (name == "GIF") {
        return gifStart(size, Qt::black) + QByteArray("\x2C\0\0\0\0", 5) + littleEndian16(size.width()) +
               littleEndian16(size.height()) + QByteArray("\x00\x02\x02\x44\x01\x00\x3B", 7);
    }
    if (name == "WEBP") {
        // A lossless bitstream's header: 14 bits each of width and height less one.
        const quint32 packed = quint32(size.width() - 1) | quint32(size.height() - 1) << 14;
        const QByteArray data = QByteArray(1, '\x2F') + bytesOf({char(packed & 0xFF), char(packed >> 8 & 0xFF),
                                                                   char(packed >> 16 & 0xFF), char(packed >> 24 & 0xFF)});
        QByteArray chunkSize(4, '\0');
        qToLittleEndian(quint32(data.size()), chunkSize.data());
        QByteArray riffSize(4, '\0');
        qToLittleEndian(quint32(4 + 8 + data.size()), riffSize.data());
        return "RIFF" + riffSize + "WEBPVP8L" + chunkSize + data;
    }
    // A BMP of 32-bit pixels, none of them present.
    QByteArray info(40, '\0');
    qToLittleEndian(quint32(40), info.data());
    qToLittleEndian(qint32(size.width()), info.data() + 4);
    qToLittleEndian(qint32(size.height()), info.data() + 8);
    qToLittleEndian(quint16(1), info.data() + 12);
    qToLittleEndian(quint16(32), info.data() + 14);
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian(quint32(14 + 40), file.data() + 10);
    return file + info;
}

}  // namespace test

#include "support/large_picture.h"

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

QByteArray largePng(QSize size, QColor colour) {
    const qint64 rowBytes = 3 * qint64(size.width());
    // The first row as differences to the left (filter 1): its first pixel, then zeros; every other
    // row as differences to the row above (filter 2): all zeros.
    ZeroRunStream rows;
    rows.literal(1);
    for (const int channel : {colour.red(), colour.green(), colour.blue()})
        rows.literal(quint8(channel));
    rows.zeros(rowBytes - 3);
    for (int row = 1; row < size.height(); ++row) {
        rows.literal(2);
        rows.zeros(rowBytes);
    }
    const QByteArray header = bigEndian(quint32(size.width())) + bigEndian(quint32(size.height())) +
                              QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n") + chunk("IHDR", header) + chunk("IDAT", rows.finish()) + chunk("IEND", {});
}

}  // namespace test

/*
 * Computes from a BMP's headers where its pixel rows end: the start offset of the rows plus the
 * padded row size times the height. Only the 12-byte core header and info headers of 40 bytes or
 * more with uncompressed rows are read; any other header gives no answer.
 */
#include "pictures/bmp_layout.h"

#include <QtEndian>

#include <cstdlib>

namespace {

constexpr qsizetype fileHeaderBytes = 14;
constexpr qsizetype coreHeaderBytes = 12;
constexpr qsizetype infoHeaderBytes = 40;

// Rows stored as they are: plain, or with bit fields that only say where each colour lies.
bool uncompressed(quint32 compression) {
    constexpr quint32 plain = 0, bitFields = 3, alphaBitFields = 6;
    return compression == plain || compression == bitFields || compression == alphaBitFields;
}

}  // namespace

std::optional<qint64> BmpLayout::rowsEnd(const QByteArray& head) {
    // 26 bytes: the 14-byte file header plus the smallest info header.
    if (head.size() < fileHeaderBytes + coreHeaderBytes || !head.startsWith("BM"))
        return std::nullopt;
    const char* bytes = head.constData();
    // Offset 10 holds where the rows start; offset 14 is the info header's own size, which tells
    // the two layouts apart.
    const qint64 rowsStart = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 infoBytes = qFromLittleEndian<quint32>(bytes + 14);
    qint64 width = 0;
    qint64 height = 0;
    int bitsPerPixel = 0;
    if (infoBytes == coreHeaderBytes) {
        width = qFromLittleEndian<quint16>(bytes + 18);
        height = qFromLittleEndian<quint16>(bytes + 20);
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 24);
    } else if (infoBytes >= infoHeaderBytes && head.size() >= fileHeaderBytes + infoHeaderBytes) {
        width = qFromLittleEndian<qint32>(bytes + 18);
        // A negative height marks rows stored top down, so only its magnitude counts.
        height = std::abs(qint64(qFromLittleEndian<qint32>(bytes + 22)));
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
        if (!uncompressed(qFromLittleEndian<quint32>(bytes + 30)))
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || bitsPerPixel <= 0)
        return std::nullopt;
    // Each row is padded to whole 32-bit words.
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    // Example: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes a row; with rows at 54 and
    // height 2 they end at 78.
    return rowsStart + rowBytes * height;
}

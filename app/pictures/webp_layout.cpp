#include "pictures/webp_layout.h"

#include <QtEndian>

namespace {

// "RIFF" and the length of what follows it.
constexpr qsizetype chunkHeaderBytes = 8;

// After "WEBP": the VP8X chunk's header, its flags and three reserved bytes, then the canvas's
// width and height less one, in three bytes each.
constexpr qsizetype extendedAt = 12;
constexpr qsizetype canvasAt = extendedAt + chunkHeaderBytes + 4;
constexpr char animationFlag = 0x02;

int threeByteSide(const QByteArray& head, qsizetype at) {
    const auto byte = [&](qsizetype offset) { return int(quint8(head.at(at + offset))); };
    return (byte(0) | byte(1) << 8 | byte(2) << 16) + 1;
}

}  // namespace

std::optional<qint64> WebpLayout::fileEnd(const QByteArray& head) {
    if (head.size() < chunkHeaderBytes || !head.startsWith("RIFF"))
        return std::nullopt;
    return chunkHeaderBytes + qint64(qFromLittleEndian<quint32>(head.constData() + 4));
}

std::optional<WebpLayout::Canvas> WebpLayout::canvas(const QByteArray& head) {
    if (head.size() < canvasAt + 6 || head.mid(extendedAt, 4) != "VP8X")
        return std::nullopt;
    return Canvas{{threeByteSide(head, canvasAt), threeByteSide(head, canvasAt + 3)},
                  (head.at(extendedAt + chunkHeaderBytes) & animationFlag) != 0};
}

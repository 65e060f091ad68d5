#include "pictures/webp_layout.h"

#include <QtEndian>

#include <algorithm>

namespace {

// "RIFF" and the length of what follows it.
constexpr qsizetype chunkHeaderBytes = 8;

// After "WEBP": the VP8X chunk's header, its flags and three reserved bytes, then the canvas's
// width and height less one, in three bytes each.
constexpr qsizetype extendedAt = 12;
constexpr qsizetype canvasAt = extendedAt + chunkHeaderBytes + 4;
constexpr char animationFlag = 0x02;
constexpr char alphaFlag = 0x10;
// An animation's frame: its place, its width and height less one, its duration and its flags,
// then the chunks of its picture.
constexpr qsizetype frameHeaderBytes = 16;
constexpr qsizetype frameSizeAt = 6;

int threeByteSide(const QByteArray& head, qsizetype at) {
    const auto byte = [&](qsizetype offset) { return int(quint8(head.at(at + offset))); };
    return (byte(0) | byte(1) << 8 | byte(2) << 16) + 1;
}

// The size of the first picture where its bitstream is lossy ("VP8 ") and an alpha chunk comes
// before it, in the chunks after VP8X or, in an animation, in its first frame's. Where they reach
// past the head first, as an alpha chunk seen or the canvas's flags say.
QSize lossyAlphaSize(const QByteArray& head, QSize canvas) {
    const QSize none(0, 0);
    QSize picture = canvas;
    bool alpha = false;
    qsizetype end = head.size();
    qsizetype at = extendedAt;
    while (at + chunkHeaderBytes <= end) {
        const QByteArray type = head.mid(at, 4);
        const qint64 size = qFromLittleEndian<quint32>(head.constData() + at + 4);
        const qsizetype data = at + chunkHeaderBytes;
        if (type == "ANMF") {
            if (data + frameHeaderBytes > end)
                break;
            picture = QSize(threeByteSide(head, data + frameSizeAt), threeByteSide(head, data + frameSizeAt + 3))
                          .boundedTo(canvas);
            end = qsizetype(std::min<qint64>(end, data + size));
            at = data + frameHeaderBytes;
            continue;
        }
        if (type == "VP8 ")
            return alpha ? picture : none;
        if (type == "VP8L")
            return none;
        alpha = alpha || type == "ALPH";
        at = qsizetype(std::min<qint64>(head.size(), data + size + size % 2));
    }
    return alpha || (head.at(extendedAt + chunkHeaderBytes) & alphaFlag) != 0 ? picture : none;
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
    const QSize size(threeByteSide(head, canvasAt), threeByteSide(head, canvasAt + 3));
    return Canvas{size, (head.at(extendedAt + chunkHeaderBytes) & animationFlag) != 0, lossyAlphaSize(head, size)};
}

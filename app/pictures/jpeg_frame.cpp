/*
 * Walks the marker segments at the head of a JPEG to fill a JpegFrame from its frame header and
 * first scan header, without decoding anything. find moves from one segment to the next and ends
 * at the first scan. It also stops at a byte that is not a marker, a second frame header, or a
 * frame header running past the bytes held. frameAt reads the size, kind and sampling, and
 * wholeCoefficientBytes turns these into the memory libjpeg keeps.
 */
#include "pictures/jpeg_frame.h"

#include <algorithm>

namespace {

constexpr int startOfScan = 0xDA;

int byteAt(const QByteArray& bytes, qsizetype at) {
    return quint8(bytes.at(at));
}

int wordAt(const QByteArray& bytes, qsizetype at) {
    return byteAt(bytes, at) << 8 | byteAt(bytes, at + 1);
}

// Start of frame: C0–CF but for C4 (Huffman tables), C8 (reserved) and CC (arithmetic tables).
bool startsFrame(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The frame header whose body (after its length) begins at `body`.
std::optional<JpegFrame> frameAt(const QByteArray& head, int marker, qsizetype body, int length) {
    JpegFrame found;
    // The body begins with the precision byte, then height at offset 1 and width at offset 3.
    found.size = QSize(wordAt(head, body + 3), wordAt(head, body + 1));
    found.progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
    found.arithmetic = marker >= 0xC9;
    found.precision = byteAt(head, body);
    found.components = byteAt(head, body + 5);
    // Six fixed bytes and three per component follow the two length bytes, so the length must be
    // at least 8 + 3 × components.
    if (found.components < 1 || 8 + 3 * found.components > length)
        return std::nullopt;
    int maxH = 1;
    int maxV = 1;
    for (int c = 0; c < found.components; ++c) {
        const int sampling = byteAt(head, body + 7 + 3 * c);
        maxH = std::max(maxH, sampling >> 4);
        maxV = std::max(maxV, sampling & 0xF);
    }
    // Example: Y sampled 2×2 with Cb and Cr at 1×1 gives a maximum of 2 × 2. That is 16·4/4 = 16
    // for Y and 16·1/4 = 4 for each of the other two, 24 in all.
    int sixteenths = 0;
    for (int c = 0; c < found.components; ++c) {
        const int sampling = byteAt(head, body + 7 + 3 * c);
        sixteenths += 16 * std::max(1, sampling >> 4) * std::max(1, sampling & 0xF) / (maxH * maxV);
    }
    found.samplesPerPixelSixteenths = std::max(1, sixteenths);
    return found;
}

}  // namespace

bool JpegFrame::keepsCoefficientsWhole() const {
    return progressive || !firstScanComponents || *firstScanComponents < components;
}

qint64 JpegFrame::wholeCoefficientBytes() const {
    if (!keepsCoefficientsWhole())
        return 0;
    // Example: 4000 × 3000 at 24 sixteenths is 18,000,000 samples, or 36,000,000 bytes at two
    // bytes each.
    return qint64(size.width()) * size.height() * samplesPerPixelSixteenths / 16 * 2;
}

bool JpegFrame::recognises(const QByteArray& head) {
    return head.startsWith("\xFF\xD8\xFF");
}

std::optional<JpegFrame> JpegFrame::find(const QByteArray& head) {
    if (!recognises(head))
        return std::nullopt;
    std::optional<JpegFrame> frame;
    qsizetype at = 2;
    // A segment needs four bytes, marker and length, before its length can be read.
    while (at + 4 <= head.size()) {
        if (byteAt(head, at) != 0xFF)
            break;
        const int marker = byteAt(head, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const int length = wordAt(head, at + 2);
        const qsizetype body = at + 4;
        if (length < 2)
            break;
        if (startsFrame(marker)) {
            if (frame || length < 8 || body + length - 2 > head.size())
                break;
            frame = frameAt(head, marker, body, length);
            if (!frame)
                break;
        } else if (marker == startOfScan) {
            if (frame && body < head.size())
                frame->firstScanComponents = byteAt(head, body);
            break;
        }
        // The length counts its own two bytes but not the two marker bytes.
        at += 2 + length;
    }
    return frame;
}

#include "pictures/gif_completeness.h"

#include <QByteArray>
#include <QIODevice>
#include <QRect>

#include <array>

namespace {

constexpr qint64 chunkBytes = 64 * 1024;
constexpr int largestCodeBits = 12;
constexpr int graphicControlLabel = 0xF9;
constexpr int restorePrevious = 3;

const QString endsEarly = QStringLiteral("the picture ends early");

// The bytes of the device one at a time; -1 past its end.
class Bytes {
public:
    explicit Bytes(QIODevice& device) : device_(device) {}

    int next() {
        if (at_ == chunk_.size()) {
            chunk_ = device_.read(chunkBytes);
            at_ = 0;
            if (chunk_.isEmpty())
                return -1;
        }
        ++given_;
        return quint8(chunk_.at(at_++));
    }

    bool skip(qint64 count) {
        for (; count > 0; --count)
            if (next() < 0)
                return false;
        return true;
    }

    // The bytes given so far.
    qint64 given() const { return given_; }

    int word() {
        const int low = next();
        const int high = next();
        return low < 0 || high < 0 ? -1 : low | high << 8;
    }

private:
    QIODevice& device_;
    QByteArray chunk_;
    qsizetype at_ = 0;
    qint64 given_ = 0;
};

// The sub-blocks that follow an extension or hold a picture's data: a count, that many bytes, until
// a count of nought.
bool skipSubBlocks(Bytes& bytes) {
    for (;;) {
        const int count = bytes.next();
        if (count <= 0)
            return count == 0;
        if (!bytes.skip(count))
            return false;
    }
}

// The colour table after a descriptor whose flags say it has one.
bool skipColourTable(Bytes& bytes, int flags) {
    return (flags & 0x80) == 0 || bytes.skip(3 * (2 << (flags & 0x07)));
}

// The codes of a picture's data, least significant bit first across its sub-blocks.
class Codes {
public:
    explicit Codes(Bytes& bytes) : bytes_(bytes) {}

    // The next code of `width` bits; -1 when the data ends first.
    int next(int width) {
        while (bits_ < width) {
            if (blockLeft_ == 0) {
                blockLeft_ = bytes_.next();
                if (blockLeft_ <= 0) {
                    blockLeft_ = 0;
                    return -1;
                }
            }
            const int byte = bytes_.next();
            if (byte < 0)
                return -1;
            --blockLeft_;
            pending_ |= quint32(byte) << bits_;
            bits_ += 8;
        }
        const int code = int(pending_ & ((1u << width) - 1));
        pending_ >>= width;
        bits_ -= width;
        return code;
    }

    // Past the rest of the data: the sub-block being read, then those after it.
    bool skipRest() { return bytes_.skip(blockLeft_) && skipSubBlocks(bytes_); }

private:
    Bytes& bytes_;
    int blockLeft_ = 0;
    quint32 pending_ = 0;
    int bits_ = 0;
};

// Decodes the picture's data far enough to count `wanted` pixels, keeping only the length of what
// each code stands for.
QString countPixels(Bytes& bytes, qint64 wanted) {
    const int rootBits = bytes.next();
    if (rootBits < 0)
        return endsEarly;
    if (rootBits < 1 || rootBits >= largestCodeBits)
        return QStringLiteral("not a picture: a GIF whose codes are of %1 bits").arg(rootBits);
    const int clear = 1 << rootBits;
    const int end = clear + 1;
    std::array<int, 1 << largestCodeBits> lengths{};
    int width = rootBits + 1;
    int nextFree = clear + 2;
    int previous = -1;
    qint64 pixels = 0;
    Codes codes(bytes);
    while (pixels < wanted) {
        const int code = codes.next(width);
        if (code < 0 || code == end)
            return endsEarly;
        if (code == clear) {
            width = rootBits + 1;
            nextFree = clear + 2;
            previous = -1;
            continue;
        }
        int length = 0;
        if (code < clear)
            length = 1;
        else if (previous >= 0 && code < nextFree)
            length = lengths[std::size_t(code)];
        else if (previous >= 0 && code == nextFree)
            length = (previous < clear ? 1 : lengths[std::size_t(previous)]) + 1;
        else
            return QStringLiteral("the picture's data is damaged");
        pixels += length;
        if (previous >= 0 && nextFree < (1 << largestCodeBits)) {
            lengths[std::size_t(nextFree)] = (previous < clear ? 1 : lengths[std::size_t(previous)]) + 1;
            ++nextFree;
            if (nextFree == 1 << width && width < largestCodeBits)
                ++width;
        }
        previous = code;
    }
    codes.skipRest();
    return {};
}

// The disposal a graphic control extension, past its label, gives the picture after it; -1 when
// its bytes end first.
int disposalOf(Bytes& bytes) {
    const int count = bytes.next();
    if (count <= 0)
        return count == 0 ? 0 : -1;
    const int flags = bytes.next();
    if (flags < 0 || !bytes.skip(count - 1) || !skipSubBlocks(bytes))
        return -1;
    return (flags >> 2) & 0x07;
}

QString firstPictureCheck(Bytes& bytes, GifCompleteness::Built* built) {
    // The signature, then the screen: its size, flags, background and aspect.
    if (!bytes.skip(6))
        return endsEarly;
    const int screenWidth = bytes.word();
    const int screenHeight = bytes.word();
    const int screenFlags = bytes.next();
    if (screenFlags < 0 || !bytes.skip(2) || !skipColourTable(bytes, screenFlags))
        return endsEarly;
    // The last control extension before a picture is the one that governs it.
    int disposal = 0;
    for (;;) {
        switch (bytes.next()) {
        case 0x21: {  // an extension: its label, then its sub-blocks
            const int label = bytes.next();
            if (label == graphicControlLabel)
                disposal = disposalOf(bytes);
            if (label < 0 || disposal < 0 || (label != graphicControlLabel && !skipSubBlocks(bytes)))
                return endsEarly;
            break;
        }
        case 0x2C: {  // a picture: its place, size and flags
            const int left = bytes.word();
            const int top = bytes.word();
            const int width = bytes.word();
            const int height = bytes.word();
            const int flags = bytes.next();
            if (flags < 0 || !skipColourTable(bytes, flags))
                return endsEarly;
            if (built) {
                built->canvas = QSize(screenWidth > 0 ? screenWidth : left + width,
                                      screenHeight > 0 ? screenHeight : top + height);
                built->kept = disposal == restorePrevious
                                  ? QRect(left, top, width, height).intersected(QRect({0, 0}, built->canvas)).size()
                                  : QSize(0, 0);
            }
            return countPixels(bytes, qint64(width) * height);
        }
        case -1:
            return endsEarly;
        default:  // the end, or no GIF block: Qt's reader finds no picture either
            return {};
        }
    }
}

}  // namespace

QString GifCompleteness::check(QIODevice& device, qint64* end, Built* built) {
    const qint64 start = device.pos();
    Bytes bytes(device);
    const QString missing = firstPictureCheck(bytes, built);
    if (end)
        *end = start + bytes.given() + 1;
    device.seek(start);
    return missing;
}

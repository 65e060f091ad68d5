#include "infrastructure/scanner/code_detector.h"

#include "infrastructure/scanner/code_like_pattern.h"
#include "infrastructure/scanner/retail_bars_check.h"
#include "infrastructure/scanner/sharpened_picture.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Up to this many pixels on the long side, zxing-cpp misses finder patterns and bars that it
// finds on a copy twice the size.
constexpr int smallPictureSide = 640;

QImage greyscaleView(const LuminanceImage& image) {
    return QImage(image.data, image.width, image.height, image.bytesPerRow, QImage::Format_Grayscale8);
}

QImage enlarged(const LuminanceImage& image) {
    return greyscaleView(image).scaled(image.width * 2, image.height * 2, Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
}

QImage sharpenedAndEnlarged(const LuminanceImage& image, int radius, double amount) {
    return enlarged(LuminanceImage::of(sharpenedPicture(image, radius, amount)));
}

QImage inverted(const LuminanceImage& image) {
    QImage copy = greyscaleView(image).copy();
    copy.invertPixels();
    return copy;
}

// The pictures a retail read can come from. Reads of one picture share their errors, so only a
// read of another picture confirms one.
enum class ReadSource {
    Picture,
    Negative,
    Zbar,
    ZbarOnNegative,
    Sharper,
    Sharpest,
    Larger,
    StronglySharpened,
    StronglySharpest
};

// Retail reads that may be wrong, kept until another picture gives the same read.
class UnconfirmedReads {
public:
    std::optional<ReadCodeResponse> confirm(const std::optional<ReadCodeResponse>& hit, ReadSource source) {
        if (!hit)
            return std::nullopt;
        for (const auto& [read, readSource] : reads_) {
            if (read == *hit && readSource != source)
                return hit;
        }
        reads_.emplace_back(*hit, source);
        return std::nullopt;
    }

    bool isEmpty() const { return reads_.empty(); }

private:
    std::vector<std::pair<ReadCodeResponse, ReadSource>> reads_;
};

bool isRetail(CodeSymbologies symbology) {
    return symbology == CodeSymbologies::EAN_13 || symbology == CodeSymbologies::EAN_8 ||
           symbology == CodeSymbologies::UPCA || symbology == CodeSymbologies::UPCE;
}

// A read of a copy of a picture, or none where it is a retail read whose bars, re-drawn,
// contradict it on the picture itself: a sharpened copy's halos change the bars' widths, and an
// enlarged copy's line is scaled back.
template <typename Read>
std::optional<Read> uncontradicted(std::optional<Read> read, const LuminanceImage& copy,
                                   const LuminanceImage& picture) {
    const double enlargement = double(copy.width) / picture.width;
    if (read && isRetail(read->code.symbology()) &&
        barsContradictRead(picture, {read->line.from / enlargement, read->line.to / enlargement}, read->code))
        return std::nullopt;
    return read;
}

std::optional<ReadCodeResponse> codeOf(const std::optional<ZxingRead>& read) {
    return read ? std::optional(read->code) : std::nullopt;
}

// ZBar's retail read stands alone when this many of its scan lines decoded it alike; a turned or
// slanted code misread by ZBar shows only a few.
constexpr int trustedZbarScanLines = 8;

// A ZBar hit to return at once, or none, keeping for confirmation a retail read on too few lines or
// whose lines cross only part of the bars: ZBar can join the halves of an EAN-13 that it decoded
// on different lines.
std::optional<ReadCodeResponse> zbarHit(const std::optional<ZbarRead>& read, const LuminanceImage& picture,
                                        ReadSource source, UnconfirmedReads& unconfirmed) {
    if (!read)
        return std::nullopt;
    if (!isRetail(read->code.symbology()) ||
        (read->scanLines >= trustedZbarScanLines && lineMayHoldTheSymbol(picture, read->line, read->code)))
        return read->code;
    return unconfirmed.confirm(read->code, source);
}

// A zxing-cpp hit to return at once, or none, keeping a retail read that only neighbouring lines
// give for confirmation.
std::optional<ReadCodeResponse> zxingHit(const std::optional<ZxingRead>& read, ReadSource source,
                                         UnconfirmedReads& unconfirmed) {
    if (!read)
        return std::nullopt;
    if (read->seenAwayFromItsLines)
        return read->code;
    return unconfirmed.confirm(read->code, source);
}

}  // namespace

// A camera frame's ZBar pass skips every other line: it costs half as much and, on the sample
// pictures, loses no code that the detector reads.
CodeDetector::CodeDetector(DetectionEffort effort)
    : effort_(effort), zbar_(effort == DetectionEffort::CameraFrame ? 2 : 1) {}

std::optional<ReadCodeResponse> CodeDetector::detect(const LuminanceImage& image) const {
    if (image.isEmpty())
        return std::nullopt;
    // Reads of the picture, of its negative and of their copies, each retail read checked on the
    // picture it came from (the picture itself for a sharpened or enlarged copy).
    const auto zxingOn = [this](const LuminanceImage& copy, const LuminanceImage& picture) {
        return uncontradicted(zxing_.readCheckingLines(copy), copy, picture);
    };
    const auto zbarOn = [this](const LuminanceImage& picture) {
        return uncontradicted(zbar_.readCountingLines(picture), picture, picture);
    };
    const auto oneLineOn = [this, &image](const LuminanceImage& copy) {
        return codeOf(uncontradicted(zxing_.readRetailOnOneLine(copy), copy, image));
    };
    UnconfirmedReads unconfirmed;
    if (auto hit = zxingHit(zxingOn(image, image), ReadSource::Picture, unconfirmed))
        return hit;
    // Most camera frames show no code; where no line crosses bars or modules, every retry
    // would find nothing too.
    if (!showsCodeLikePattern(image))
        return std::nullopt;
    const bool isSmall = std::max(image.width, image.height) <= smallPictureSide;
    const QImage larger = isSmall ? enlarged(image) : QImage();
    if (isSmall) {
        if (auto hit = zxingHit(zxingOn(LuminanceImage::of(larger), image), ReadSource::Larger, unconfirmed))
            return hit;
    }
    if (auto hit = zbarHit(zbarOn(image), image, ReadSource::Zbar, unconfirmed))
        return hit;
    const QImage negative = inverted(image);
    const LuminanceImage negativeView = LuminanceImage::of(negative);
    if (auto hit = zxingHit(zxingOn(negativeView, negativeView), ReadSource::Negative, unconfirmed))
        return hit;
    if (effort_ == DetectionEffort::Photo) {
        if (auto hit = zbarHit(zbarOn(negativeView), negativeView, ReadSource::ZbarOnNegative, unconfirmed))
            return hit;
    }
    // A small picture's retail code may have a blurred pixel or less per bar: sharpened, then
    // enlarged, its bars come apart.
    const QImage sharper = isSmall ? sharpenedAndEnlarged(image, 1, 1.0) : QImage();
    if (isSmall) {
        if (auto hit = zxingHit(zxingOn(LuminanceImage::of(sharper), image), ReadSource::Sharper, unconfirmed))
            return hit;
    }
    // A retail code that only single scan lines cross, here or on a more strongly sharpened copy,
    // counts once two pictures give the same read.
    if (auto hit = unconfirmed.confirm(oneLineOn(image), ReadSource::Picture))
        return hit;
    if (!isSmall)
        return std::nullopt;
    if (auto hit = unconfirmed.confirm(oneLineOn(LuminanceImage::of(sharper)), ReadSource::Sharper))
        return hit;
    const QImage sharpest = sharpenedAndEnlarged(image, 2, 1.0);
    if (auto hit = unconfirmed.confirm(oneLineOn(LuminanceImage::of(sharpest)), ReadSource::Sharpest))
        return hit;
    // Further copies only to confirm a read already made.
    if (unconfirmed.isEmpty())
        return std::nullopt;
    if (auto hit = unconfirmed.confirm(oneLineOn(LuminanceImage::of(larger)), ReadSource::Larger))
        return hit;
    const QImage stronglySharpened = sharpenedAndEnlarged(image, 1, 2.0);
    if (auto hit = unconfirmed.confirm(oneLineOn(LuminanceImage::of(stronglySharpened)), ReadSource::StronglySharpened))
        return hit;
    const QImage stronglySharpest = sharpenedAndEnlarged(image, 2, 2.0);
    return unconfirmed.confirm(oneLineOn(LuminanceImage::of(stronglySharpest)), ReadSource::StronglySharpest);
}

std::optional<ReadCodeResponse> CodeDetector::detect(const QImage& picture) const {
    const QImage greyscale = picture.convertToFormat(QImage::Format_Grayscale8);
    return detect(LuminanceImage::of(greyscale));
}

#include "infrastructure/scanner/code_detector.h"

#include "infrastructure/scanner/code_like_pattern.h"
#include "infrastructure/scanner/sharpened_picture.h"

#include <algorithm>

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

QImage inverted(const LuminanceImage& image) {
    QImage copy = greyscaleView(image).copy();
    copy.invertPixels();
    return copy;
}

}  // namespace

// A camera frame's ZBar pass skips every other line: it costs half as much and, on the sample
// pictures, loses no code that the detector reads.
CodeDetector::CodeDetector(DetectionEffort effort)
    : effort_(effort), zbar_(effort == DetectionEffort::CameraFrame ? 2 : 1) {}

std::optional<ReadCodeResponse> CodeDetector::detect(const LuminanceImage& image) const {
    if (image.isEmpty())
        return std::nullopt;
    if (auto hit = zxing_.read(image))
        return hit;
    // Most camera frames show no code; where no line crosses bars or modules, every retry
    // would find nothing too.
    if (!showsCodeLikePattern(image))
        return std::nullopt;
    const bool isSmall = std::max(image.width, image.height) <= smallPictureSide;
    if (isSmall) {
        const QImage larger = enlarged(image);
        if (auto hit = zxing_.read(LuminanceImage::of(larger)))
            return hit;
    }
    if (auto hit = zbar_.read(image))
        return hit;
    const QImage negative = inverted(image);
    if (auto hit = zxing_.read(LuminanceImage::of(negative)))
        return hit;
    const bool isPhoto = effort_ == DetectionEffort::Photo;
    if (isPhoto) {
        if (auto hit = zbar_.read(LuminanceImage::of(negative)))
            return hit;
    }
    if (auto hit = zxing_.readRetailOnOneLine(image))
        return hit;
    if (!isSmall)
        return std::nullopt;
    // A small picture's retail code may have a blurred pixel or less per bar: sharpened, then
    // enlarged, its bars come apart. A stronger sharpening reads others, from one line only.
    const QImage sharper = enlarged(LuminanceImage::of(sharpenedPicture(image, 1, 1.0)));
    if (auto hit = zxing_.read(LuminanceImage::of(sharper)))
        return hit;
    if (auto hit = zxing_.readRetailOnOneLine(LuminanceImage::of(sharper)))
        return hit;
    const QImage sharpest = enlarged(LuminanceImage::of(sharpenedPicture(image, 2, 1.0)));
    return zxing_.readRetailOnOneLine(LuminanceImage::of(sharpest));
}

std::optional<ReadCodeResponse> CodeDetector::detect(const QImage& picture) const {
    const QImage greyscale = picture.convertToFormat(QImage::Format_Grayscale8);
    return detect(LuminanceImage::of(greyscale));
}

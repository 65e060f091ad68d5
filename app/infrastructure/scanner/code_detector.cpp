#include "infrastructure/scanner/code_detector.h"

std::optional<ReadCodeResponse> CodeDetector::detect(const LuminanceImage& image) {
    if (auto hit = zxing_.read(image))
        return hit;
    return zbar_.read(image);
}

std::optional<ReadCodeResponse> CodeDetector::detect(const QImage& picture) {
    const QImage greyscale = picture.convertToFormat(QImage::Format_Grayscale8);
    return detect(LuminanceImage::of(greyscale));
}

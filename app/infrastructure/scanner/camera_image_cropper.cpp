/*
 * Copies the scan band of a camera frame into one fresh buffer. The constructor fixes the band's
 * even edges, then sizes the buffer for all three planes at once. It then copies each plane's rows
 * in turn, leaving zeros wherever a row lies outside the frame's data.
 */
#include "infrastructure/scanner/camera_image_cropper.h"

#include <array>
#include <cstring>

namespace {

constexpr double bandLeft = 0.0;
constexpr double bandTop = 0.25;
constexpr double bandWidth = 1.0;
constexpr double bandHeight = 0.5;
// Luminance at full size, chroma at half size in both directions.
constexpr std::array<int, 3> planeDivisors{1, 2, 2};

// Truncates toward zero, then rounds to an even number: 7.9 halves to 3.95, truncates to 3 and
// gives 6.
int evenAtOrBelow(double x) {
    return static_cast<int>(x / 2) * 2;
}

}  // namespace

CameraImageCropper::CameraImageCropper(const CameraFrame& frame)
    : left_(evenAtOrBelow(frame.width() * bandLeft)),
      top_(evenAtOrBelow(frame.height() * bandTop)),
      width_(evenAtOrBelow(frame.width() * bandWidth)),
      height_(evenAtOrBelow(frame.height() * bandHeight)) {
    qsizetype size = 0;
    for (const int divisor : planeDivisors)
        size += qsizetype(width_ / divisor) * (height_ / divisor);
    bytes_ = QByteArray(size, '\0');
    char* out = bytes_.data();
    const auto& planes = frame.planes();
    for (qsizetype i = 0; i < planes.size() && i < qsizetype(planeDivisors.size()); ++i) {
        const int divisor = planeDivisors[i];
        const CameraFrame::Plane& plane = planes[i];
        const int rowLength = width_ / divisor;
        // Rows are found by the plane's own row length: rows may carry padding past the pixels.
        for (int y = 0; y < height_ / divisor; ++y) {
            const qsizetype from = qsizetype(top_ / divisor + y) * plane.bytesPerRow + left_ / divisor;
            // A row that the plane's bytes don't hold stays zero, but `out` still moves on, so
            // later rows and planes keep their places.
            if (rowLength <= plane.bytesPerRow && from + rowLength <= plane.bytes.size())
                std::memcpy(out, plane.bytes.constData() + from, rowLength);
            out += rowLength;
        }
    }
}

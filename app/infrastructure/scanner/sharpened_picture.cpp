/*
 * Sharpens a greyscale picture by unsharp masking. boxMeans first builds the mean of each pixel's
 * clipped square with separable running sums, then sharpenedPicture moves each pixel away from its
 * mean and clamps the result to a byte. The mean buffer holds one float per pixel, and so does the
 * intermediate row buffer.
 */
#include "infrastructure/scanner/sharpened_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The mean of each pixel's square, over the part of the square inside the picture: rows
// first, then columns, each from a running sum.
std::vector<float> boxMeans(const LuminanceImage& image, int radius) {
    const int width = image.width;
    const int height = image.height;
    std::vector<float> rowMeans(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const uchar* row = image.data + std::ptrdiff_t(y) * image.bytesPerRow;
        int sum = 0;
        // Primes the sum with pixels 0 to radius-1. At x = 0 the loop then adds pixel radius, so
        // the window is 0..radius.
        for (int x = 0; x < std::min(radius, width); ++x)
            sum += row[x];
        for (int x = 0; x < width; ++x) {
            if (x + radius < width)
                sum += row[x + radius];
            // Removes the pixel that has just left the window on the left.
            if (x - radius - 1 >= 0)
                sum -= row[x - radius - 1];
            // Counts only the pixels inside the picture. For width 10, radius 2 and x = 0, this
            // gives min(2, 9) - max(-2, 0) + 1 = 3.
            const int count = std::min(x + radius, width - 1) - std::max(x - radius, 0) + 1;
            rowMeans[std::size_t(y) * width + x] = float(sum) / float(count);
        }
    }
    std::vector<float> means(rowMeans.size());
    for (int x = 0; x < width; ++x) {
        // A double keeps the rounding error of the repeated float adds and subtracts small down
        // each column.
        double sum = 0;
        for (int y = 0; y < std::min(radius, height); ++y)
            sum += rowMeans[std::size_t(y) * width + x];
        for (int y = 0; y < height; ++y) {
            if (y + radius < height)
                sum += rowMeans[std::size_t(y + radius) * width + x];
            if (y - radius - 1 >= 0)
                sum -= rowMeans[std::size_t(y - radius - 1) * width + x];
            const int count = std::min(y + radius, height - 1) - std::max(y - radius, 0) + 1;
            means[std::size_t(y) * width + x] = float(sum / count);
        }
    }
    return means;
}

}  // namespace

QImage sharpenedPicture(const LuminanceImage& image, int radius, double amount) {
    if (image.isEmpty())
        return QImage();
    const std::vector<float> means = boxMeans(image, radius);
    QImage sharpened(image.width, image.height, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height; ++y) {
        const uchar* source = image.data + std::ptrdiff_t(y) * image.bytesPerRow;
        uchar* target = sharpened.scanLine(y);
        for (int x = 0; x < image.width; ++x) {
            // Worked example with amount 1.5: source 100 and mean 120 give 100 + 1.5 × (-20) = 70.
            // Source 250 and mean 200 give 325, which is clamped to 255.
            const double value = source[x] + amount * (source[x] - means[std::size_t(y) * image.width + x]);
            target[x] = uchar(std::clamp(std::lround(value), 0L, 255L));
        }
    }
    return sharpened;
}

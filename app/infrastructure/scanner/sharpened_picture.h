#pragma once

#include "infrastructure/scanner/luminance_image.h"

#include <QImage>

// An unsharp-masked greyscale copy: each pixel moves away from the mean of the
// (2 × radius + 1)² square around it by `amount` times its distance to that mean. Bars a
// blurred photo merged into a grey ramp get their edges back.
QImage sharpenedPicture(const LuminanceImage& image, int radius, double amount);

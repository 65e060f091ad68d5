#pragma once

#include "domain/scanner/read_code_response.h"
#include "infrastructure/scanner/luminance_image.h"
#include "infrastructure/scanner/zbar_code_reader.h"
#include "infrastructure/scanner/zxing_code_reader.h"

#include <QImage>

#include <optional>

// How far the detector goes once the usual reads found nothing. A camera frame comes again
// 800 ms later and most frames hold no code, so it gets the cheap retries only (those on a
// small picture and zxing-cpp's); an imported photo is read once while the user waits, so it
// also gets ZBar on every line and on the inverted picture.
enum class DetectionEffort { CameraFrame, Photo };

// Reads the first code of a greyscale picture with zxing-cpp and ZBar, each reading codes the
// other misses, then retries on altered copies of the picture: enlarged when it is small,
// inverted for light bars on a dark ground, sharpened and enlarged when small, and last the
// retail symbologies from one scan line. A picture where no line crosses anything like bars or
// modules skips every retry. A misread retail code names another product, which is worse than no
// read: a retail read that few scan lines give counts only once a read of another copy agrees, and
// none counts where its number, re-drawn as bars, fits the bars on its line clearly worse than
// other digits would.
class CodeDetector {
public:
    explicit CodeDetector(DetectionEffort effort);

    std::optional<ReadCodeResponse> detect(const LuminanceImage& image) const;
    // Any picture; it is read in greyscale.
    std::optional<ReadCodeResponse> detect(const QImage& picture) const;

private:
    DetectionEffort effort_;
    ZxingCodeReader zxing_;
    ZbarCodeReader zbar_;
};

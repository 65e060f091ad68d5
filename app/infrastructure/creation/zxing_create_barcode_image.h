#pragma once

#include "infrastructure/creation/code_image_request.h"

#include <QImage>
#include <QSize>

// Draws a retail barcode in black on white with its digits under the bars, in the bundled
// DejaVu Sans at 48 pixels: EAN-8 and UPC-E on 424 × 220 pixels, EAN-13 and UPC-A on 600 × 280.
class ZxingCreateBarcodeImage {
public:
    static QSize sizeOf(CodeImageFormat format);
    // Throws when the digits do not fit the symbology.
    static QImage draw(const CodeImageRequest& request);
};

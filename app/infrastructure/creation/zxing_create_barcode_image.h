#pragma once

#include "infrastructure/creation/code_image_request.h"

#include <QImage>
#include <QSize>

// Draws a retail barcode in black on white with its digits under the bars, in the bundled
// DejaVu Sans at 48 pixels: EAN-8 and UPC-E on 424 × 220 pixels, EAN-13 and UPC-A on 600 × 280.
class ZxingCreateBarcodeImage {
public:
    static QSize sizeOf(CodeImageFormat format);
    // Registers the digits' font with the font database, once. Call it on the main thread before a
    // barcode is drawn on another: the database tells the application of the change from the thread
    // that registers the font. Throws when the font is missing.
    static void loadFont();
    // Throws when the digits do not fit the symbology.
    static QImage draw(const CodeImageRequest& request);
};

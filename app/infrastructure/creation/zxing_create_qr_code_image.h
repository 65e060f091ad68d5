#pragma once

#include "infrastructure/creation/code_image_request.h"

#include <QImage>

// Draws a two-dimensional symbol (QR Code with low error correction, Data Matrix, or Aztec with
// the encoder's 33 % error correction) on a 400 × 400 image: the background colour drawn opaque,
// the symbol in the foreground colour inside a 16-pixel margin. Text beyond ASCII is encoded as
// UTF-8, or, when that does not fit and the text is Latin-1, one byte a character.
class ZxingCreateQrCodeImage {
public:
    static constexpr int size = 400;
    static constexpr int margin = 16;

    // Throws when the symbology cannot encode the text.
    static QImage draw(const CodeImageRequest& request);
};

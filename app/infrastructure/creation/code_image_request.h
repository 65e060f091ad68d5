#pragma once

#include "domain/codes/code_object_style.h"

#include <ZXing/BarcodeFormat.h>

#include <QString>

class CodeObject;

// The symbologies the renderer draws.
enum class CodeImageFormat { qrCode, dataMatrix, aztec, ean8, ean13, upcA, upcE };

// What the renderer draws for one record: the picture's layout, the symbology, the text in the
// symbol and the colours as 32-bit ARGB values. Copied into the background worker; nothing else
// of the record goes there.
struct CodeImageRequest {
    // The square picture of a two-dimensional code, or a retail barcode with its digits under it.
    enum class Layout { bidimensional, retailBarcode };

    Layout layout;
    CodeImageFormat format;
    QString text;
    quint32 foreground = CodeObjectStyle::defaultForeground;
    quint32 background = CodeObjectStyle::defaultBackground;

    // Two-dimensional codes in their encoding's symbology (the barcode encoding as EAN-13) and
    // their own colours; retail barcodes by their barcode type, black on white. Throws
    // UnsupportedCodeImageException for any other record and for a barcode of another type.
    static CodeImageRequest of(const CodeObject& code);
    // A retail barcode of the digits.
    static CodeImageRequest barcode(CodeImageFormat format, QString digits);

    ZXing::BarcodeFormat symbology() const;
};

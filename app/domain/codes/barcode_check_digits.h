#pragma once

#include <QString>

#include <optional>

// The retail check-digit rules of EAN-8, EAN-13, UPC-A and UPC-E numbers.
// Operations that read digits throw BarcodeFormatException on input they cannot read.
namespace BarcodeCheckDigits {

// EAN validity when isEAN is true, UPC validity when false; when not given, EAN for 13 or 8
// characters and UPC for every other length.
bool isValid(const QString& code, std::optional<bool> isEAN = std::nullopt);
// A valid EAN-13 or EAN-8 number.
bool isEanValid(const QString& code);
// A valid UPC-A (12 digits) or UPC-E (8 digits, checked through its UPC-A expansion) number.
bool isUpcValid(const QString& code);
// The check digit of the digits: weights 1 and 3 from the left when isEan13, else 3 and 1.
int getUpcEanChecksum(const QString& digits, bool isEan13);
// The 12-digit UPC-A number of a UPC-E code of 6, 7 or 8 digits (6 digits assume number system 0).
QString convertUpcEToUpcA(const QString& upce);
// The code followed by its check digit; a UPC-E code gets the check digit of its expansion.
QString addChecksumToCode(const QString& code, bool isEan13, bool isUpcE);

}  // namespace BarcodeCheckDigits

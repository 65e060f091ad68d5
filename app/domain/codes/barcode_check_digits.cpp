/*
 * Computes and checks the retail check digits, and expands UPC-E codes into UPC-A. isValid picks
 * the EAN or UPC rule. Both rules first require a non-empty all-digit string of an allowed length,
 * then recompute the last digit with getUpcEanChecksum. UPC-E codes are checked through
 * convertUpcEToUpcA.
 */
#include "domain/codes/barcode_check_digits.h"

#include "domain/codes/barcode_format_exception.h"

#include <algorithm>

namespace {

bool isDigit(QChar character) { return character >= u'0' && character <= u'9'; }

// An empty string counts as not all digits, so every validity check rejects it before any digit is
// read.
bool isAllDigits(const QString& text) { return !text.isEmpty() && std::all_of(text.begin(), text.end(), isDigit); }

[[noreturn]] void unableToConvert(const QString& text) {
    throw BarcodeFormatException(QStringLiteral("Unable to convert \"%1\" to UPC A Barcode").arg(text));
}

// The check digit, as written, is the last character.
bool lastDigitChecks(const QString& number, bool isEan13) {
    // Needs at least one character; callers check the length first. The last character is chopped
    // off, and the remaining digits' checksum must equal it.
    return number.back().unicode() - u'0' == BarcodeCheckDigits::getUpcEanChecksum(number.chopped(1), isEan13);
}

}  // namespace

namespace BarcodeCheckDigits {

bool isValid(const QString& code, std::optional<bool> isEAN) {
    if (isEAN)
        return *isEAN ? isEanValid(code) : isUpcValid(code);
    // With no hint, a length of 8 is taken as EAN-8, so an 8-digit UPC-E is checked as UPC only
    // when isEAN is false.
    return code.size() == 13 || code.size() == 8 ? isEanValid(code) : isUpcValid(code);
}

bool isEanValid(const QString& code) {
    if (!isAllDigits(code) || (code.size() != 13 && code.size() != 8))
        return false;
    return lastDigitChecks(code, code.size() == 13);
}

bool isUpcValid(const QString& code) {
    if (!isAllDigits(code) || (code.size() != 12 && code.size() != 8))
        return false;
    // An 8-digit UPC-E expands to a UPC-A that keeps the UPC-E's own last digit, so the check
    // compares that digit against the expansion's checksum.
    return lastDigitChecks(code.size() == 8 ? convertUpcEToUpcA(code) : code, false);
}

int getUpcEanChecksum(const QString& digits, bool isEan13) {
    int sum = 0;
    for (qsizetype position = 0; position < digits.size(); ++position) {
        const QChar character = digits[position];
        if (!isDigit(character))
            throw BarcodeFormatException(
                QStringLiteral("\"%1\" is not a digit in \"%2\"").arg(QString(character), digits));
        // With EAN-13, even positions weigh 1. Otherwise (EAN-8, UPC-A) even positions weigh 3.
        // For example, "03600029145" gives 3×14 + 16 = 58, and so check digit 2.
        const bool weighsOne = (position % 2 == 0) == isEan13;
        sum += (character.unicode() - u'0') * (weighsOne ? 1 : 3);
    }
    // The outer modulo turns 10 into 0 when the sum is already a multiple of ten; for a sum of 58
    // it gives (10 − 8) % 10 = 2.
    return (10 - sum % 10) % 10;
}

// For example, "01234565" has number system 0, body "123456" and check digit 5. Its last body
// digit 6 falls to the default case, which gives "0" + "12345" + "00006" followed by the kept 5,
// so "012345000065".
QString convertUpcEToUpcA(const QString& upce) {
    if (!isAllDigits(upce) || upce.size() < 6 || upce.size() > 8)
        unableToConvert(upce);
    const bool hasNumberSystem = upce.size() > 6;
    const QString numberSystem = hasNumberSystem ? upce.left(1) : QStringLiteral("0");
    const QString body = upce.mid(hasNumberSystem ? 1 : 0, 6);
    const QString checkDigit = upce.size() == 8 ? upce.right(1) : QString();
    if (numberSystem != u"0" && numberSystem != u"1")
        unableToConvert(body);

    const QChar last = body[5];
    QString manufacturer;
    QString product;
    switch (last.unicode()) {
    case u'0':
    case u'1':
    case u'2':
        manufacturer = body.left(2) + last + QStringLiteral("00");
        product = QStringLiteral("00") + body.mid(2, 3);
        break;
    case u'3':
        manufacturer = body.left(3) + QStringLiteral("00");
        product = QStringLiteral("000") + body.mid(3, 2);
        break;
    case u'4':
        manufacturer = body.left(4) + QStringLiteral("0");
        product = QStringLiteral("0000") + body.mid(4, 1);
        break;
    default:
        manufacturer = body.left(5);
        product = QStringLiteral("0000") + last;
        break;
    }
    const QString upca = numberSystem + manufacturer + product;
    // An 8-digit input keeps its written check digit unrecomputed; only 6- and 7-digit inputs get
    // a computed one.
    return upca + (checkDigit.isEmpty() ? QString::number(getUpcEanChecksum(upca, false)) : checkDigit);
}

// For UPC-E the appended digit is the last character of the expansion, which is computed only when
// the code has fewer than 8 digits.
QString addChecksumToCode(const QString& code, bool isEan13, bool isUpcE) {
    if (isUpcE)
        return code + convertUpcEToUpcA(code).right(1);
    return code + QString::number(getUpcEanChecksum(code, isEan13));
}

}  // namespace BarcodeCheckDigits

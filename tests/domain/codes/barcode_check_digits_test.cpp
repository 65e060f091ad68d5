#include "domain/codes/barcode_check_digits.h"
#include "domain/codes/barcode_format_exception.h"

#include <gtest/gtest.h>

namespace {

namespace Digits = BarcodeCheckDigits;

// Real product numbers (groceries, books, and the digits of the sample images) with their
// printed check digit last.
const char* const realEan13[] = {"4006381333931", "5449000000996", "3017620422003", "7622210449283", "4008400402222",
                                 "5000159407236", "8715700110622", "5010029000047", "8000500310427", "7613035974685",
                                 "9780764544200", "9780596008574", "9780201310054", "9781585730575", "9780735619937"};
const char* const realEan8[] = {"96385074", "40170725", "48512343", "67678983",
                                "80674313", "59001270", "50487066", "55123457"};
const char* const realUpcA[] = {"036000291452", "049000028911", "012000161155", "028400090896", "038000138416",
                                "041196910759", "016000275287", "890444000335", "181497000879", "051000000675",
                                "752050200137", "899684001003", "012546619592", "075720003259"};

// UPC-E numbers (number system, six body digits, check digit) with their UPC-A expansion,
// covering every rule of the last body digit and both number systems.
const struct {
    const char* upce;
    const char* upca;
} upceExpansions[] = {
    {"04963406", "049000006346"},  // last digit 0
    {"04904403", "049000000443"},  // last digit 0
    {"04965802", "049000006582"},  // last digit 0
    {"06543217", "065100004327"},  // last digit 1
    {"02345622", "023200004562"},  // last digit 2
    {"01234531", "012300000451"},  // last digit 3
    {"01234543", "012340000053"},  // last digit 4
    {"00123457", "001234000057"},  // last digit 5
    {"01234565", "012345000065"},  // last digit 6
    {"11234562", "112345000062"},  // number system 1, last digit 2
    {"16543214", "165100004324"},  // number system 1, last digit 1
    {"19876544", "198760000054"},  // number system 1, last digit 4
    {"12345694", "123456000094"},  // number system 1, last digit 9
};

// Every other last digit makes the number invalid.
std::vector<QString> withWrongCheckDigits(const QString& code) {
    std::vector<QString> wrong;
    for (char digit = '0'; digit <= '9'; ++digit) {
        if (digit != code.back())
            wrong.push_back(code.chopped(1) + QLatin1Char(digit));
    }
    return wrong;
}

void expectValidNumbers(const char* const* begin, const char* const* end, bool isEan13, std::optional<bool> isEAN) {
    for (auto it = begin; it != end; ++it) {
        const QString code = QString::fromLatin1(*it);
        const int checkDigit = code.back().unicode() - '0';
        EXPECT_EQ(Digits::getUpcEanChecksum(code.chopped(1), isEan13), checkDigit) << *it;
        EXPECT_EQ(Digits::addChecksumToCode(code.chopped(1), isEan13, false), code) << *it;
        EXPECT_TRUE(Digits::isValid(code)) << *it;
        EXPECT_TRUE(Digits::isValid(code, isEAN)) << *it;
        for (const auto& wrong : withWrongCheckDigits(code))
            EXPECT_FALSE(Digits::isValid(wrong)) << wrong.toStdString();
    }
}

TEST(BarcodeCheckDigitsTest, RealEanAndUpcANumbersCarryTheirCheckDigit) {
    expectValidNumbers(std::begin(realEan13), std::end(realEan13), true, true);
    expectValidNumbers(std::begin(realEan8), std::end(realEan8), false, true);
    expectValidNumbers(std::begin(realUpcA), std::end(realUpcA), false, false);
}

TEST(BarcodeCheckDigitsTest, UpcEExpandsByItsLastBodyDigitAndChecksThroughTheExpansion) {
    for (const auto& [upceText, upcaText] : upceExpansions) {
        const QString upce = QString::fromLatin1(upceText);
        const QString upca = QString::fromLatin1(upcaText);
        EXPECT_EQ(Digits::convertUpcEToUpcA(upce), upca) << upceText;
        // Without its check digit the expansion computes one.
        EXPECT_EQ(Digits::convertUpcEToUpcA(upce.left(7)), upca) << upceText;
        EXPECT_EQ(Digits::addChecksumToCode(upce.left(7), false, true), upce) << upceText;
        EXPECT_TRUE(Digits::isValid(upce, false)) << upceText;
        EXPECT_TRUE(Digits::isUpcValid(upca)) << upcaText;
        for (const auto& wrong : withWrongCheckDigits(upce))
            EXPECT_FALSE(Digits::isUpcValid(wrong)) << wrong.toStdString();
    }
    // Six digits assume number system 0.
    EXPECT_EQ(Digits::convertUpcEToUpcA(QStringLiteral("123456")), QStringLiteral("012345000065"));
    // Eight digits keep the given check digit, even a wrong one.
    EXPECT_EQ(Digits::convertUpcEToUpcA(QStringLiteral("01234569")), QStringLiteral("012345000069"));
}

TEST(BarcodeCheckDigitsTest, LengthDecidesTheRuleWhenNoneIsGiven) {
    // An 8-digit UPC-E is checked as EAN-8 unless UPC is asked for.
    EXPECT_FALSE(Digits::isValid(QStringLiteral("01234531")));
    EXPECT_TRUE(Digits::isValid(QStringLiteral("01234531"), false));
    EXPECT_FALSE(Digits::isValid(QStringLiteral("4006381333931"), false));
    EXPECT_FALSE(Digits::isValid(QStringLiteral("036000291452"), true));
}

TEST(BarcodeCheckDigitsTest, MalformedInputIsInvalidWithoutFailing) {
    const char16_t* const malformed[] = {
        u"",
        u"03600029145",      // 11 digits
        u"40063813339311",   // 14 digits
        u"400638133393A",    // a letter among 13 characters
        u"03600029145 ",     // a trailing blank
        u" 96385074",
        u"-6385074",
        u"٤٠٠٦٣٨١٣٣٣٩٣١",    // digits of another script
        u"4006381333931\n",
    };
    for (const char16_t* text : malformed) {
        const QString code = QString::fromUtf16(text);
        EXPECT_FALSE(Digits::isValid(code)) << code.toStdString();
        EXPECT_FALSE(Digits::isValid(code, true)) << code.toStdString();
        EXPECT_FALSE(Digits::isValid(code, false)) << code.toStdString();
    }
}

TEST(BarcodeCheckDigitsTest, UnreadableDigitsFailWithAFormatError) {
    const struct {
        const char* input;
        const char* message;
    } unconvertible[] = {
        {"12345", "Unable to convert \"12345\" to UPC A Barcode"},
        {"123456789", "Unable to convert \"123456789\" to UPC A Barcode"},
        {"01234a5", "Unable to convert \"01234a5\" to UPC A Barcode"},
        {"2123456", "Unable to convert \"123456\" to UPC A Barcode"},
        {"91234565", "Unable to convert \"123456\" to UPC A Barcode"},
    };
    for (const auto& [input, message] : unconvertible) {
        try {
            Digits::convertUpcEToUpcA(QString::fromLatin1(input));
            ADD_FAILURE() << input << " converted";
        } catch (const BarcodeFormatException& error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(message));
        }
    }
    EXPECT_THROW(Digits::getUpcEanChecksum(QStringLiteral("12a4"), true), BarcodeFormatException);
    EXPECT_THROW(Digits::addChecksumToCode(QStringLiteral("12a4"), false, false), BarcodeFormatException);
    EXPECT_THROW(Digits::addChecksumToCode(QStringLiteral("9123456"), false, true), BarcodeFormatException);
    // An 8-digit code read as UPC-E must start with number system 0 or 1.
    EXPECT_THROW(Digits::isValid(QStringLiteral("96385074"), false), BarcodeFormatException);
}

}  // namespace

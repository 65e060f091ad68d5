/*
 * Tests the parsers for the retail symbologies. Digit strings stored as sample text files go
 * through CodeObjectMessageFactory. Each must come out as a Barcode of the matching type with its
 * text kept, a valid check digit, no product retrieved yet, and an id no other barcode shares. The
 * parser keeps whatever text it gets, and the non-retail symbologies tried have no parser.
 */
#include "domain/codes/barcode.h"
#include "domain/codes/barcode_check_digits.h"
#include "domain/parsing/code_object_message_factory.h"
#include "domain/parsing/retail_barcode_parsers.h"
#include "support/wait_for.h"
#include "support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Calls the symbology's parser directly and waits for its asynchronous result. Yields null when
// there is no parser or the result is not a Barcode.
std::shared_ptr<const Barcode> parse(CodeSymbologies symbology, const QString& message) {
    const auto parser = retailBarcodeParser(symbology);
    if (!parser)
        return nullptr;
    return std::dynamic_pointer_cast<const Barcode>(test::waitFor(parser->parse(message, symbology)));
}

// The digits decoded from the sample images of one folder.
QStringList decodedDigits(const QString& folder) {
    // Reads every .txt file in the folder in name order as Latin-1, untrimmed. Files that fail to
    // open are skipped.
    const QDir dir(test::testdataDir() + QStringLiteral("/codes/") + folder);
    QStringList digits;
    for (const auto& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            digits.append(QString::fromLatin1(file.readAll()));
    }
    return digits;
}

// The whole road of a scan: the factory hands retail symbologies to their parsers.
std::shared_ptr<const Barcode> scan(CodeSymbologies symbology, const QString& message) {
    // Runs the full scan path through the factory rather than calling a parser directly.
    CodeObjectMessageFactory factory;
    return std::dynamic_pointer_cast<const Barcode>(test::waitFor(factory.execute(message, symbology)));
}

TEST(RetailBarcodeParsersTest, DecodedSampleDigitsBecomeValidBarcodesOfTheirType) {
    const struct {
        const char* folder;
        CodeSymbologies symbology;
        BarcodeType type;
        // Passed to BarcodeCheckDigits::isValid; it is left empty for UPC-A.
        std::optional<bool> isEAN;
    } samples[] = {
        {"ean8-1", CodeSymbologies::EAN_8, BarcodeType::ean8, true},
        {"ean13-3", CodeSymbologies::EAN_13, BarcodeType::ean13, true},
        {"upca-2", CodeSymbologies::UPCA, BarcodeType::upca, std::nullopt},
        {"upce-1", CodeSymbologies::UPCE, BarcodeType::upce, false},
        {"upce-3", CodeSymbologies::UPCE, BarcodeType::upce, false},
    };
    QSet<QString> ids;
    int parsed = 0;
    for (const auto& sample : samples) {
        const QStringList digits = decodedDigits(QString::fromLatin1(sample.folder));
        // An empty folder would let the loop pass without checking anything, so it fails at once.
        ASSERT_FALSE(digits.isEmpty()) << sample.folder;
        for (const auto& text : digits) {
            const auto barcode = scan(sample.symbology, text);
            ASSERT_NE(barcode, nullptr) << sample.folder;
            EXPECT_EQ(barcode->barcodeType(), sample.type) << text.toStdString();
            EXPECT_EQ(barcode->message(), text);
            EXPECT_EQ(barcode->encodingType(), EncodingType::barcode);
            EXPECT_FALSE(barcode->isProductRetrieved());
            EXPECT_TRUE(BarcodeCheckDigits::isValid(barcode->message(), sample.isEAN)) << text.toStdString();
            ids.insert(barcode->id().value());
            ++parsed;
        }
    }
    // Equal counts mean no two barcodes shared an id.
    EXPECT_EQ(ids.size(), parsed);
}

TEST(RetailBarcodeParsersTest, DigitsAreKeptAsDetectedAndNeverDeclined) {
    // The parser does not check the text: blanks and a letter survive, and the type still follows
    // the symbology.
    const auto unchecked = parse(CodeSymbologies::EAN_13, QStringLiteral(" 12a "));
    ASSERT_NE(unchecked, nullptr);
    EXPECT_EQ(unchecked->message(), QStringLiteral(" 12a "));
    EXPECT_EQ(unchecked->barcodeType(), BarcodeType::ean13);

    for (const auto symbology :
         {CodeSymbologies::QR_CODE, CodeSymbologies::DATA_MATRIX, CodeSymbologies::AZTEC, CodeSymbologies::UNKNOWN})
        EXPECT_EQ(retailBarcodeParser(symbology), nullptr);
}

}  // namespace

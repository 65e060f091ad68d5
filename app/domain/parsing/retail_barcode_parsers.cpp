/*
 * Maps each retail symbology to an instance of one parser template, fixed to its barcode type.
 * These records take the barcode encoding type directly rather than deriving it from the
 * symbology.
 */
#include "domain/parsing/retail_barcode_parsers.h"

#include "domain/codes/barcode.h"

namespace {

// Every retail text becomes a barcode of the parser's type: the digits are kept as detected,
// not checked, and the parser never declines.
template <BarcodeType type>
class RetailBarcodeParser final : public CodeObjectParser {
public:
    // The symbology argument is ignored and the type comes from the template. Every text, the
    // empty one included, gives a record.
    QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies) override {
        co_return std::make_shared<Barcode>(
            CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::barcode}, type, message);
    }
};

using Ean8Parser = RetailBarcodeParser<BarcodeType::ean8>;
using Ean13Parser = RetailBarcodeParser<BarcodeType::ean13>;
using UpcAParser = RetailBarcodeParser<BarcodeType::upca>;
using UpcEParser = RetailBarcodeParser<BarcodeType::upce>;

}  // namespace

// Returns a new parser per call. For the two-dimensional and unknown symbologies it returns null,
// which the factory treats as having no parsers.
std::shared_ptr<CodeObjectParser> retailBarcodeParser(CodeSymbologies symbology) {
    switch (symbology) {
    case CodeSymbologies::EAN_8:
        return std::make_shared<Ean8Parser>();
    case CodeSymbologies::EAN_13:
        return std::make_shared<Ean13Parser>();
    case CodeSymbologies::UPCA:
        return std::make_shared<UpcAParser>();
    case CodeSymbologies::UPCE:
        return std::make_shared<UpcEParser>();
    case CodeSymbologies::QR_CODE:
    case CodeSymbologies::DATA_MATRIX:
    case CodeSymbologies::AZTEC:
    case CodeSymbologies::UNKNOWN:
        break;
    }
    return nullptr;
}

#include "domain/parsing/retail_barcode_parsers.h"

std::shared_ptr<CodeObjectParser> retailBarcodeParser(CodeSymbologies) {
    return nullptr;
}

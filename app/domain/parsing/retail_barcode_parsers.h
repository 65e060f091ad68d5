#pragma once

#include "domain/parsing/code_object_parser.h"

#include <memory>

// The parser of a retail symbology (EAN-8, EAN-13, UPC-A, UPC-E), a new one per call;
// null for every other symbology.
std::shared_ptr<CodeObjectParser> retailBarcodeParser(CodeSymbologies symbology);

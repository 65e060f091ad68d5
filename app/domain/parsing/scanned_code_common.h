#pragma once

#include "domain/codes/code_object_common.h"
#include "domain/codes/code_symbologies.h"

// The common inputs of a record built from a decoded text: a new identifier and the encoding
// type of the symbology; style and dates take their defaults.
inline CodeObjectCommon scannedCodeCommon(CodeSymbologies symbology) {
    return CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingTypes::fromSymbology(symbology)};
}

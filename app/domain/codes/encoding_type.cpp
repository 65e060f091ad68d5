/*
 * Names the four encoding types and maps a detector symbology onto one of them. The four retail
 * linear symbologies all map to barcode, Data Matrix and Aztec keep their own types, and QR and
 * UNKNOWN both map to qr.
 */
#include "domain/codes/encoding_type.h"

#include "core/values/enum_names.h"

namespace {

using E = EncodingType;
constexpr EnumNames<E, 4> names{{{{E::barcode, "barcode"}, {E::qr, "qr"}, {E::dataMatrix, "dataMatrix"}, {E::aztec, "aztec"}}}};

}  // namespace

namespace EncodingTypes {

QString toString(EncodingType type) { return names.name(type); }
std::optional<EncodingType> fromString(QStringView name) { return names.parse(name); }

EncodingType fromSymbology(CodeSymbologies symbology) {
    switch (symbology) {
    case CodeSymbologies::EAN_8:
    case CodeSymbologies::EAN_13:
    case CodeSymbologies::UPCA:
    case CodeSymbologies::UPCE:
        return EncodingType::barcode;
    case CodeSymbologies::DATA_MATRIX:
        return EncodingType::dataMatrix;
    case CodeSymbologies::AZTEC:
        return EncodingType::aztec;
    case CodeSymbologies::QR_CODE:
    case CodeSymbologies::UNKNOWN:
        return EncodingType::qr;
    }
    // Reached only for a value that matches no enum member; such a value also gets qr.
    return EncodingType::qr;
}

}  // namespace EncodingTypes

#pragma once

#include "domain/codes/code_symbologies.h"

#include <QString>
#include <QStringView>

#include <optional>

// The symbology family of a record; stored by name.
enum class EncodingType { barcode, qr, dataMatrix, aztec };

namespace EncodingTypes {
QString toString(EncodingType type);
std::optional<EncodingType> fromString(QStringView name);
EncodingType fromSymbology(CodeSymbologies symbology);
}  // namespace EncodingTypes

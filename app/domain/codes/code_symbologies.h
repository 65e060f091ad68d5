#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The symbology that the detector reports with each decoded text.
enum class CodeSymbologies { QR_CODE, EAN_8, EAN_13, UPCA, UPCE, DATA_MATRIX, AZTEC, UNKNOWN };

namespace CodeSymbologiesNames {
QString toString(CodeSymbologies symbology);
std::optional<CodeSymbologies> fromString(QStringView name);
}  // namespace CodeSymbologiesNames

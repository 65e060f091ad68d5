#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The retail symbology that a barcode's digits belong to; stored by name.
enum class BarcodeType { ean8, ean13, upca, upce, unknown };

namespace BarcodeTypes {
QString toString(BarcodeType type);
std::optional<BarcodeType> fromString(QStringView name);
// The type's display name in the current locale; needs a loaded locale (S::current()).
QString getBarcodeTypeTranslation(BarcodeType type);
}  // namespace BarcodeTypes

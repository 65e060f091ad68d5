#include "domain/codes/barcode_type.h"

#include "core/values/enum_names.h"

namespace {

using B = BarcodeType;
constexpr EnumNames<B, 5> names{
    {{{B::ean8, "ean8"}, {B::ean13, "ean13"}, {B::upca, "upca"}, {B::upce, "upce"}, {B::unknown, "unknown"}}}};

}  // namespace

namespace BarcodeTypes {

QString toString(BarcodeType type) { return names.name(type); }
std::optional<BarcodeType> fromString(QStringView name) { return names.parse(name); }

// The English texts of the catalog keys BarcodeCreationCodeEan8, BarcodeCreationCodeEan13,
// BarcodeCreationCodeUpca, BarcodeCreationCodeUpce and barcodeTitle.
QString getBarcodeTypeTranslation(BarcodeType type) {
    switch (type) {
    case B::ean8:
        return QStringLiteral("EAN-8");
    case B::ean13:
        return QStringLiteral("EAN-13");
    case B::upca:
        return QStringLiteral("UPC-A");
    case B::upce:
        return QStringLiteral("UPC-E");
    case B::unknown:
        break;
    }
    return QStringLiteral("Barcode");
}

}  // namespace BarcodeTypes

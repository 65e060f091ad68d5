/*
 * Stores barcode types by fixed names through an EnumNames table, and gives each type a display
 * name in the current locale. fromString gives no value for an unknown name rather than failing.
 */
#include "domain/codes/barcode_type.h"

#include "core/values/enum_names.h"
#include "resources/l10n/s.h"

namespace {

using B = BarcodeType;
// The names are what serialized records hold, so changing one breaks the reading of stored
// barcodes.
constexpr EnumNames<B, 5> names{
    {{{B::ean8, "ean8"}, {B::ean13, "ean13"}, {B::upca, "upca"}, {B::upce, "upce"}, {B::unknown, "unknown"}}}};

}  // namespace

namespace BarcodeTypes {

QString toString(BarcodeType type) { return names.name(type); }
std::optional<BarcodeType> fromString(QStringView name) { return names.parse(name); }

QString getBarcodeTypeTranslation(BarcodeType type) {
    const auto s = S::current();
    switch (type) {
    case B::ean8:
        return s->BarcodeCreationCodeEan8();
    case B::ean13:
        return s->BarcodeCreationCodeEan13();
    case B::upca:
        return s->BarcodeCreationCodeUpca();
    case B::upce:
        return s->BarcodeCreationCodeUpce();
    case B::unknown:
        break;
    }
    // unknown, like any value outside the enumeration, falls back to the generic barcode title.
    return s->barcodeTitle();
}

}  // namespace BarcodeTypes

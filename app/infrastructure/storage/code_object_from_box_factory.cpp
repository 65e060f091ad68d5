/*
 * Rebuilds a code record from its stored copy. The common fields are taken as stored, the encoding
 * falls back on the type, and the constructor registered for the stored type builds the rest from
 * the message and the flat field map.
 */
#include "infrastructure/storage/code_object_from_box_factory.h"

#include "domain/codes/code_object_data_type.h"
#include "domain/codes/encoding_type.h"
#include "infrastructure/storage/stored_type_lookup.h"

namespace {

// The stored encoding, or, when it is absent or unknown, the one the stored type implies.
EncodingType encodingOf(const BoxCodeObject& stored) {
    if (stored.encodingType) {
        if (const auto encoding = EncodingTypes::fromString(*stored.encodingType))
            return *encoding;
    }
    // Without a readable encoding, a type in the barcode list becomes barcode, and any other type,
    // unknown ones included, becomes qr.
    const auto type = CodeObjectDataTypes::fromString(stored.type);
    const bool isBarcode = type && CodeObjectDataTypes::barcodeTypes().contains(CodeObjectDataTypes::number(*type));
    return isBarcode ? EncodingType::barcode : EncodingType::qr;
}

}  // namespace

std::shared_ptr<const CodeObject> CodeObjectFromBoxFactory::executeFromBoxCodeObject(
    const BoxCodeObject& stored) const {
    const CodeObjectCommon common{.id = Uuid(stored.id),
                                  .encodingType = encodingOf(stored),
                                  .customTitle = stored.customTitle,
                                  .codeObjectStyle = stored.style.toCodeObjectStyle(),
                                  .creationDate = stored.creationDate,
                                  .lastUpdateDate = stored.lastUpdateDate,
                                  .isFavorite = stored.isFavorite};
    // A stored type with no registered constructor is rebuilt with the text type's constructor.
    const auto& fromFields = storedTypeOrFallback(
        types_, stored.type, CodeObjectDataTypes::toString(CodeObjectDataType::text), QStringLiteral("record type"));
    return fromFields(common, stored.message, stored.fields);
}
